/*
 * Gathers one time for each benchmark while the library reports, then prints how it compares with
 * the floor and its target. ReportRuns() fills the results and Finalize() reads them, since the
 * multiples need the floor's time.
 */
#include "bench/Targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace {

constexpr auto kFloor = "Floor";
constexpr auto kOurSprites = "Sprites/engine";
constexpr auto kTheirSprites = "Sprites/sdl";
constexpr auto kDriving = "Frame/hub-driving";

/// What a benchmark must reach, as a multiple of the floor; none for the floor itself and the sprites.
std::optional<double> targetOf(std::string_view name)
{
    // Must come before the "Frame/" test, which this name would also pass, with the stricter 4.0.
    if (name == kDriving)
        return 6.0;
    if (name.starts_with("Frame/"))
        return 4.0;
    if (name.starts_with("Step/"))
        return 0.25;
    if (name.starts_with("Load/"))
        return 150.0;
    return std::nullopt;
}

double toMilliseconds(const benchmark::BenchmarkReporter::Run& run)
{
    // The time is in the run's own unit, and the multiplier says how many of those make a second:
    // 2000 microseconds give 2000 * 1e3 / 1e6 = 2.
    return run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::string verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    // Of repeated runs the median stands for them all, so that one slowed by other work on the machine does not decide.
    for (const Run& run : runs) {
        // Single repetitions of a repeated benchmark are passed over, as are its mean and
        // deviation, so it leaves one result.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // The function name lacks the suffixes for iterations and repeats, so it matches the names
        // looked up here. A failed run leaves no result.
        if (!run.error_occurred && (single || median))
            m_results.push_back({run.run_name.function_name, toMilliseconds(run)});
    }
}

void TargetReporter::Finalize()
{
    ConsoleReporter::Finalize();
    const auto find = [this](std::string_view name) -> const Result* {
        const auto found = std::ranges::find(m_results, name, &Result::name);
        return found == m_results.end() ? nullptr : &*found;
    };
    std::FILE* out = stdout;
    if (const Result* floor = find(kFloor)) {
        fmt::print(out, "\n{:<28} {:>10} {:>9} {:>8}  {}\n", "benchmark", "ms", "x Floor", "target", "");
        for (const Result& result : m_results) {
            // With a floor of 2 ms, a frame of 7 ms gives 3.50, which meets 4.00.
            const double multiple = result.milliseconds / floor->milliseconds;
            if (const std::optional<double> target = targetOf(result.name))
                fmt::print(out, "{:<28} {:>10.3f} {:>9.2f} {:>8.2f}  {}\n", result.name, result.milliseconds, multiple,
                           *target, verdict(multiple <= *target));
            else
                fmt::print(out, "{:<28} {:>10.3f} {:>9.2f}\n", result.name, result.milliseconds, multiple);
        }
    } else {
        fmt::print(out, "\nWithout Floor there is no multiple to compare with its target.\n");
    }
    // This comparison needs no floor, only both sprite results.
    const Result* ours = find(kOurSprites);
    const Result* theirs = find(kTheirSprites);
    if (ours && theirs)
        fmt::print(out, "{} takes {:.2f} x the time of {}: {}\n", kOurSprites,
                   ours->milliseconds / theirs->milliseconds, kTheirSprites,
                   verdict(ours->milliseconds <= theirs->milliseconds));
}
