#pragma once

#include "plist/Value.h"
#include "svg/Library.h"

namespace bake {

/// The flight paths that the children of a `data-curves` group draw.
Value curveList(Element group);

/// The physics shapes of the bodies at and below an element.
Value shapeList(const Library& library, Element top);

/// The planner of `*.particles.yaml` and `*.plists.yaml`.
std::vector<Job> planLists(const fs::path& source, const fs::path& assets);

} // namespace bake
