#include "engine/render/Coverage.h"

#include "engine/render/Image.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCell = 16;
// Pieces cost vertices, so they must leave out a fair share of the bounds.
constexpr float kWorthwhileShare = 0.9f;
// Hiding costs a little for each box that hides, and cuts what it hides into more pieces: only large ones pay.
constexpr std::size_t kMostOpaqueParts = 16;
constexpr int kLeastOpaqueCells = 16;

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

// Looks one pixel beyond the cell as well; beyond the edge, clamping repeats the edge.
bool isOpaque(const Image& image, int left, int top)
{
    const int right = std::min(left + kCell + 1, image.width());
    const int bottom = std::min(top + kCell + 1, image.height());
    for (int y = std::max(top - 1, 0); y < bottom; ++y) {
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            if (image.at(x, y).a != 255)
                return false;
        }
    }
    return true;
}

// Takes the largest boxes of opaque cells, one after another, until they grow small.
std::vector<Rect> findOpaqueParts(const Image& image)
{
    const int columns = (image.width() + kCell - 1) / kCell;
    const int rows = (image.height() + kCell - 1) / kCell;
    std::vector<char> opaque(static_cast<std::size_t>(columns * rows));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            opaque[row * columns + column] = isOpaque(image, column * kCell, row * kCell);
    }

    std::vector<Rect> parts;
    std::vector<int> height(static_cast<std::size_t>(columns));
    while (parts.size() < kMostOpaqueParts) {
        // For each row, the tallest run of opaque cells that ends in it above each column; then the widest box that
        // such runs make.
        int bestArea = 0;
        int bestLeft = 0, bestTop = 0, bestWidth = 0, bestHeight = 0;
        std::ranges::fill(height, 0);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                height[column] = opaque[row * columns + column] ? height[column] + 1 : 0;
            for (int column = 0; column < columns; ++column) {
                int low = height[column];
                for (int right = column; right < columns && height[right] > 0; ++right) {
                    low = std::min(low, height[right]);
                    if (low * (right - column + 1) > bestArea) {
                        bestArea = low * (right - column + 1);
                        bestLeft = column;
                        bestWidth = right - column + 1;
                        bestHeight = low;
                        bestTop = row - low + 1;
                    }
                }
            }
        }
        if (bestArea < kLeastOpaqueCells)
            break;
        for (int row = bestTop; row < bestTop + bestHeight; ++row) {
            for (int column = bestLeft; column < bestLeft + bestWidth; ++column)
                opaque[row * columns + column] = 0;
        }
        const int right = std::min((bestLeft + bestWidth) * kCell, image.width());
        const int bottom = std::min((bestTop + bestHeight) * kCell, image.height());
        parts.push_back({static_cast<float>(bestLeft * kCell), static_cast<float>(bestTop * kCell),
                         static_cast<float>(right - bestLeft * kCell), static_cast<float>(bottom - bestTop * kCell)});
    }
    return parts;
}

// Lengthens the piece right above when that is just as wide.
void addRun(std::vector<Rect>& pieces, const Rect& run)
{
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
                      .pieces = findPieces(image),
                      .opaqueParts = findOpaqueParts(image)};
    float area = 0.f;
    for (const Rect& piece : coverage.pieces) {
        coverage.bounds = area == 0.f ? piece : coverage.bounds.united(piece);
        area += piece.width * piece.height;
    }
    if (area > kWorthwhileShare * coverage.bounds.width * coverage.bounds.height)
        coverage.pieces.clear();
    return coverage;
}

} // namespace engine
