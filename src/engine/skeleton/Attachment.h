#pragma once

#include "engine/math/Geometry.h"
#include "engine/skeleton/LocalPose.h"

#include <string>

namespace engine {

struct AtlasRegion;

/// A picture that a slot can show. Its pose places the centre of the untrimmed picture on the slot's bone.
struct Attachment : LocalPose {
    std::string name;
    std::string skin; ///< Empty for a picture that code has made.
    float width = 0;
    float height = 0;
    const AtlasRegion* region = nullptr; ///< Its atlas owns it.
    Affine pageToBone;                   ///< From the pixels of the region's page.

    /// To be called after a change of pose, size or region.
    void updateTransform();
};

} // namespace engine
