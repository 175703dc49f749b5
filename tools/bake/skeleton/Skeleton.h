#pragma once

#include "motion/Animation.h"
#include "plist/Value.h"
#include "skeleton/Rig.h"
#include "svg/Library.h"

namespace bake {

/// Writes the JSON, the atlas and the pages of the skeleton that a drawing is, into a job's folder.
void writeSkeleton(const Library& library, Element root, const std::vector<Animation>& animations,
                   const fs::path& folder);

/// Adds the members "events" and "animations" to a skeleton's JSON. Throws if one names what the rig lacks.
void addAnimations(Value& skeleton, const Rig& rig, const std::vector<Animation>& animations);

} // namespace bake
