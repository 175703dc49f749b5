#pragma once

#include "engine/math/Geometry.h"

#include <vector>

namespace engine {

class Image;

/// Where a picture has anything to show, in pixels from its top left. Without a graphics card filled pixels are nearly
/// the whole cost of a frame, so the renderer leaves out the rest.
struct Coverage {
    /// For a picture whose pixels are not known: anything may be anywhere.
    static Coverage whole(Size size);
    static Coverage of(const Image& image);

    bool opaque = false;
    Rect bounds;              ///< Around all that is not fully transparent.
    std::vector<Rect> pieces; ///< A tighter cover, without overlaps; none when it would gain little on `bounds`.
};

} // namespace engine
