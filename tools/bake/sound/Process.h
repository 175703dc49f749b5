#pragma once

#include "core/Job.h"

namespace bake::sound {

/// Runs a program in a folder, without a shell, and gives all that it printed. Throws with that text if it fails.
std::string runProgram(const fs::path& folder, std::vector<std::string> arguments);

} // namespace bake::sound
