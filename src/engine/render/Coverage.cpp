#include "engine/render/Coverage.h"

#include "engine/render/Image.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCell = 16;
// Pieces cost vertices, so they must leave out a fair share of the bounds, or else let that share go unblended.
constexpr float kWorthwhileShare = 0.9f;
constexpr float kWorthwhileOpaqueShare = 0.25f;

enum class Cell { Empty, Translucent, Opaque };

// Looks one pixel beyond the cell, as far as linear filtering reaches.
Cell cellAt(const Image& image, int left, int top)
{
    const int right = std::min(left + kCell + 1, image.width());
    const int bottom = std::min(top + kCell + 1, image.height());
    bool showsAnything = false;
    bool opaque = true;
    for (int y = std::max(top - 1, 0); y < bottom; ++y) {
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            const Color4 pixel = image.at(x, y);
            showsAnything = showsAnything || pixel != Color4{0, 0, 0, 0};
            opaque = opaque && pixel.a == 255;
        }
    }
    return !showsAnything ? Cell::Empty : opaque ? Cell::Opaque : Cell::Translucent;
}

// Lengthens the piece right above when that is just as wide and alike.
void addRun(std::vector<Coverage::Piece>& pieces, const Coverage::Piece& run)
{
    const auto above = std::ranges::find_if(pieces, [&](const Coverage::Piece& piece) {
        return piece.opaque == run.opaque && piece.rect.x == run.rect.x && piece.rect.width == run.rect.width &&
               piece.rect.top() == run.rect.y;
    });
    if (above != pieces.end())
        above->rect.height += run.rect.height;
    else
        pieces.push_back(run);
}

std::vector<Coverage::Piece> findPieces(const Image& image)
{
    std::vector<Coverage::Piece> pieces;
    for (int top = 0; top < image.height(); top += kCell) {
        std::vector<Cell> row;
        for (int left = 0; left < image.width(); left += kCell)
            row.push_back(cellAt(image, left, top));
        for (std::size_t start = 0; start < row.size();) {
            std::size_t end = start + 1;
            while (end < row.size() && row[end] == row[start])
                ++end;
            if (row[start] != Cell::Empty) {
                const int left = static_cast<int>(start) * kCell;
                const int right = std::min(static_cast<int>(end) * kCell, image.width());
                addRun(pieces, {{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                                 static_cast<float>(std::min(kCell, image.height() - top))},
                                row[start] == Cell::Opaque});
            }
            start = end;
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
    float opaqueArea = 0.f;
    for (const Piece& piece : coverage.pieces) {
        coverage.bounds = area == 0.f ? piece.rect : coverage.bounds.united(piece.rect);
        area += piece.rect.width * piece.rect.height;
        opaqueArea += piece.opaque ? piece.rect.width * piece.rect.height : 0.f;
    }
    const float boundsArea = coverage.bounds.width * coverage.bounds.height;
    if (coverage.opaque || (area > kWorthwhileShare * boundsArea && opaqueArea < kWorthwhileOpaqueShare * boundsArea))
        coverage.pieces.clear();
    return coverage;
}

} // namespace engine
