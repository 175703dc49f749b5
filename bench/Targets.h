#pragma once

#include <benchmark/benchmark.h>

/// The Google Benchmark table, and after it each result as a multiple of the floor beside the multiple it must reach.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Result {
        std::string name;
        double milliseconds;
    };
    std::vector<Result> m_results;
};
