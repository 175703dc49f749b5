#pragma once

#include "core/Job.h"

namespace bake {

struct Options {
    fs::path assets;
    fs::path output;
    fs::path cache;
    /// The files and folders to bake; all of `assets` if empty.
    std::vector<fs::path> only;
};

/// Brings the output folder up to date with the planners' jobs and with `fixedJobs`, which have no source among the
/// assets. Prints every fault, and returns whether there was none. A faulty source keeps its earlier outputs.
bool bakeAssets(const Options& options, const std::vector<Planner>& planners, const std::vector<Job>& fixedJobs);

} // namespace bake
