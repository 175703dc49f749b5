#pragma once

#include "core/Job.h"

namespace bake {

/// The planner of SVG files.
std::vector<Job> planDrawing(const fs::path& source, const fs::path& assets);

/// Draws "file.svg" over its viewBox, or "file.svg#id" trimmed, with its includes, to a picture file.
void look(const std::string& href, const fs::path& output, double scale);

} // namespace bake
