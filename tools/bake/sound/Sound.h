#pragma once

#include "core/Job.h"

namespace bake {

/// The planner of sound recipes.
std::vector<Job> planSound(const fs::path& source, const fs::path& assets);

} // namespace bake
