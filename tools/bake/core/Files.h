#pragma once

#include "core/Job.h"

#include <string_view>

namespace bake {

/// Throws if the file cannot be read.
std::string readFile(const fs::path& path);

/// Makes the folders on the way. Throws on failure.
void writeFile(const fs::path& path, std::string_view contents);

/// Writes `path`, a path in the game, into a job's folder. Throws if the path leads out of the folder, or if the job
/// has already written something else there.
void writeOutput(const fs::path& folder, const std::string& path, std::string_view contents);

/// Every file below a folder, sorted.
std::vector<fs::path> filesBelow(const fs::path& folder);

/// SHA-256, in hexadecimal.
std::string digest(std::string_view bytes);

} // namespace bake
