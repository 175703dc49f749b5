#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Image.h"

#include <vector>

/// Operations on an image's pixels, in place. Rows count from the image's first.
class ZQGraphics {
public:
    ZQGraphics() = delete;

    /// From straight alpha to premultiplied.
    static void blendAlpha(engine::Image& image);
    /// From premultiplied alpha to straight. Fully transparent pixels stay as they are.
    static void unblendAlpha(engine::Image& image);

    /// Outside the image, reading gives transparent black and writing does nothing.
    static engine::Color4 getImagePointColor(const engine::Image& image, int x, int y);
    static void getImagePointColor(const engine::Image& image, int x, int y, engine::Color4& color);
    static void setImagePointColor(engine::Image& image, int x, int y, engine::Color4 color);

    /// Floods outward from `seed` up to pixels that lie within `tolerance`, summed over the four channels, of a
    /// boundary colour. The flood never spreads into the image's outermost rows and columns.
    static void fillColor(engine::Image& image, engine::Vec2 seed, engine::Color4 fill,
                          const std::vector<engine::Color4>& boundaries, int tolerance);
    static void fillColor(engine::Image& image, engine::Vec2 seed, engine::Color4 fill, engine::Color4 boundary,
                          int tolerance);

    /// Adds a seed for every run of unfilled pixels in `row` from column `left` to column `right`.
    static void searchNewSeed(const engine::Image& image, std::vector<engine::Vec2>& seeds, int left, int right,
                              int row, engine::Color4 fill, const std::vector<engine::Color4>& boundaries,
                              int tolerance);
};
