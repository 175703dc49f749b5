#pragma once

#include <benchmark/benchmark.h>

#include <regex>
#include <string>
#include <string_view>
#include <utility>

/// Which benchmarks run. The library matches its filter against the whole name of a run, which for a benchmark of
/// fixed iterations and repetitions ends in "/iterations:300/repeats:3", so that "Frame/hub$" would find nothing; here
/// the filter is matched against the name alone, as it is registered ("Frame/hub"), in the library's way: an extended
/// regular expression found anywhere in the name, "all" or nothing for every benchmark, and a leading '-' for those it
/// does not find.
class Selection {
public:
    /// Takes `--benchmark_filter=` out of the arguments, for the library not to filter a second time.
    static Selection takeFrom(int& argc, char** argv);

    bool selects(std::string_view name) const;

    /// Registers the benchmark when it is selected; null when it is not.
    template <class... Arguments>
    benchmark::internal::Benchmark* add(const std::string& name, Arguments&&... arguments) const
    {
        return selects(name) ? benchmark::RegisterBenchmark(name.c_str(), std::forward<Arguments>(arguments)...)
                             : nullptr;
    }

    explicit Selection(std::string filter);

private:
    std::regex m_expression;
    bool m_negative = false;
};
