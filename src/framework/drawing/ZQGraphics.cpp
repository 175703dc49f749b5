/*
 * Edits image pixels in memory: applies or removes alpha, reads and writes single pixels within
 * bounds, and flood fills. The fill works by rows from a stack of seeds. `fillColor` paints the
 * run around a seed up to a boundary colour, then `searchNewSeed` adds seeds for the rows on both
 * sides, until the stack is empty.
 */
#include "framework/drawing/ZQGraphics.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Adds up the differences of the four channels, from 0 when equal to 1020 at most; a tolerance is
// measured on this scale.
int colorDistance(Color4 a, Color4 b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

bool isBoundary(Color4 pixel, const std::vector<Color4>& boundaries, int tolerance)
{
    return std::ranges::any_of(boundaries,
                               [&](Color4 boundary) { return colorDistance(pixel, boundary) <= tolerance; });
}

float clampInto(float coordinate, int side)
{
    // A side of 200 gives 0 to 199. The side must be at least 1, which the test for an empty image
    // in `fillColor` ensures.
    return std::fmin(std::fmax(coordinate, 0.f), static_cast<float>(side - 1));
}

} // namespace

void ZQGraphics::blendAlpha(Image& image)
{
    for (Color4& pixel : image.pixels()) {
        // Whole-number division rounds down: 200 at an alpha of 128 becomes 25600 / 255 = 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(*channel * pixel.a / 255);
    }
}

void ZQGraphics::unblendAlpha(Image& image)
{
    image.unpremultiply();
}

Color4 ZQGraphics::getImagePointColor(const Image& image, int x, int y)
{
    return image.contains(x, y) ? image.at(x, y) : Color4{0, 0, 0, 0};
}

void ZQGraphics::getImagePointColor(const Image& image, int x, int y, Color4& color)
{
    color = getImagePointColor(image, x, y);
}

void ZQGraphics::setImagePointColor(Image& image, int x, int y, Color4 color)
{
    if (image.contains(x, y))
        image.at(x, y) = color;
}

void ZQGraphics::fillColor(Image& image, Vec2 seed, Color4 fill, const std::vector<Color4>& boundaries, int tolerance)
{
    if (image.empty())
        return;
    std::vector<Vec2> seeds{{clampInto(seed.x, image.width()), clampInto(seed.y, image.height())}};
    while (!seeds.empty()) {
        const int x = static_cast<int>(seeds.back().x);
        const int y = static_cast<int>(seeds.back().y);
        seeds.pop_back();

        // Looks at the pixel beside the seed, not at the seed itself, and goes no further than
        // column 1.
        int left = x;
        while (left > 1 && !isBoundary(image.at(left - 1, y), boundaries, tolerance))
            image.at(--left, y) = fill;
        // Starts at the seed, so this loop is what paints it. `end` is one past the last painted
        // pixel: with a seed at 5 and a boundary at 8 it stops at 8, and the run ends at 7.
        int end = x;
        while (end < image.width() - 1 && !isBoundary(image.at(end, y), boundaries, tolerance))
            image.at(end++, y) = fill;

        for (const int row : {y - 1, y + 1})
            searchNewSeed(image, seeds, left, end - 1, row, fill, boundaries, tolerance);
    }
}

void ZQGraphics::fillColor(Image& image, Vec2 seed, Color4 fill, Color4 boundary, int tolerance)
{
    fillColor(image, seed, fill, std::vector<Color4>{boundary}, tolerance);
}

// The pixel that ends a run can be its seed, because the fill starts by scanning leftward from beside the seed.
void ZQGraphics::searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int left, int right, int row, Color4 fill,
                               const std::vector<Color4>& boundaries, int tolerance)
{
    // The top and bottom rows get no seeds: in an image 10 high, the fill spreads over rows 1 to
    // 8.
    if (row <= 0 || row >= image.height() - 1)
        return;
    const auto push = [&](int x) { seeds.push_back({static_cast<float>(x), static_cast<float>(row)}); };
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const Color4 pixel = getImagePointColor(image, x, row);
        // Pixels that already have the fill colour count as done, which is what lets the stack run
        // empty.
        const bool unfilled = pixel != fill && !isBoundary(pixel, boundaries, tolerance);
        // For a run from 3 to 6 this pushes 7, and the leftward scan then paints 6 down to 3.
        if (inRun && !unfilled)
            push(x);
        inRun = unfilled;
    }
    // A run that reaches the end of the range has no pixel after it here, so its own last pixel is
    // the seed.
    if (inRun)
        push(right);
}
