#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// How the design area lies on the host's surface. It is scaled evenly until it covers the surface, and what overflows
/// on one axis is cut off.
struct Viewport {
    Size frameSize{1363, 768};  ///< The surface, in pixels.
    Size designSize{1363, 768}; ///< The window as the game sees it, in design units.
    Vec2 frameOrigin;           ///< Pixels from the framebuffer's bottom left to the surface's: the host's bars.

    /// Pixels to a design unit.
    constexpr float scale() const
    {
        const float across = frameSize.width / designSize.width;
        const float up = frameSize.height / designSize.height;
        return across > up ? across : up;
    }

    /// The whole design area in the surface's pixels; its origin is zero or negative.
    constexpr Rect pixelRect() const { return Rect::around(frameSize.center(), designSize * scale()); }

    /// The part of the design area that is on the surface.
    constexpr Rect visibleRect() const
    {
        return Rect::around(designSize.center(), {frameSize.width / scale(), frameSize.height / scale()});
    }

    /// From the surface's pixels, counted from its top left as hosts report touches, to the world.
    constexpr Vec2 toDesign(Vec2 pixel) const
    {
        return (Vec2{pixel.x, frameSize.height - pixel.y} - pixelRect().origin()) / scale();
    }
};

} // namespace engine
