/*
 * Finds the parts of an image that are not fully transparent, so that drawing can skip the rest.
 * `findPieces` walks the image in cells and joins neighbouring cells that show something into
 * runs, which `addRun` stacks into taller rectangles. `of` then derives the bounds from the pieces
 * and drops the pieces when they save too little.
 */
#include "engine/render/Coverage.h"

#include "engine/render/Image.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCell = 16;
// Pieces cost vertices, so they must leave out a fair share of the bounds.
constexpr float kWorthwhileShare = 0.9f;

// Looks one pixel beyond the cell, as far as linear filtering reaches.
bool showsAnything(const Image& image, int left, int top)
{
    const int right = std::min(left + kCell + 1, image.width());
    const int bottom = std::min(top + kCell + 1, image.height());
    for (int y = std::max(top - 1, 0); y < bottom; ++y) {
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            if (image.at(x, y) != Color4{0, 0, 0, 0})
                return true;
        }
    }
    return false;
}

// Lengthens the piece right above when that is just as wide.
void addRun(std::vector<Rect>& pieces, const Rect& run)
{
    // Rows grow downwards here, so `top()` is a piece's lower edge: one at y 0 and 16 high meets a
    // run at y 16.
    const auto above = std::ranges::find_if(pieces, [&](const Rect& piece) {
        return piece.x == run.x && piece.width == run.width && piece.top() == run.y;
    });
    if (above != pieces.end())
        above->height += run.height;
    else
        pieces.push_back(run);
}

std::vector<Rect> findPieces(const Image& image)
{
    std::vector<Rect> pieces;
    for (int top = 0; top < image.height(); top += kCell) {
        for (int left = 0; left < image.width(); left += kCell) {
            const int start = left;
            // Steps in whole cells, so at a width of 40 it may end at 48, hence the `min` below.
            while (left < image.width() && showsAnything(image, left, top))
                left += kCell;
            if (left > start)
                addRun(pieces, {static_cast<float>(start), static_cast<float>(top),
                                static_cast<float>(std::min(left, image.width()) - start),
                                static_cast<float>(std::min(kCell, image.height() - top))});
        }
    }
    return pieces;
}

} // namespace

Coverage Coverage::whole(Size size)
{
    return {.bounds = Rect::from({}, size)};
}

Coverage Coverage::of(const Image& image)
{
    Coverage coverage{.opaque = std::ranges::all_of(image.pixels(), [](Color4 pixel) { return pixel.a == 255; }),
                      .pieces = findPieces(image)};
    float area = 0.f;
    for (const Rect& piece : coverage.pieces) {
        // An area of 0 marks the first piece; joining it with the empty default bounds would pull
        // in the corner at 0, 0.
        coverage.bounds = area == 0.f ? piece : coverage.bounds.united(piece);
        area += piece.width * piece.height;
    }
    // With bounds of 100 cells, 95 filled ones clear the list and 80 keep it.
    if (area > kWorthwhileShare * coverage.bounds.width * coverage.bounds.height)
        coverage.pieces.clear();
    return coverage;
}

} // namespace engine
