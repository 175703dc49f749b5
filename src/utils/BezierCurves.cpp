/*
 * Reads curves from a property list and turns each into a list of actions: a jump to its first
 * point, then one Bézier move for each further index. The points are read first, and the curves
 * refer to them by position. The result is complete or empty: one malformed point or one bad index
 * discards everything.
 */
#include "engine/actions/Actions.h"
#include "engine/storage/PropertyList.h"
#include "engine/system/Log.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

namespace {

struct PathPoint {
    Vec2 anchor;
    Vec2 inHandle;
    Vec2 outHandle;
};

/// Reads "{anchor}|{in-handle}|{out-handle}"; nothing unless every entry has that form.
std::vector<PathPoint> readPoints(const PropertyList& entries)
{
    std::vector<PathPoint> points;
    for (const PropertyList& entry : entries.items()) {
        std::vector<std::string> texts;
        ZQUtils::split(entry.asString(), "|", texts);
        if (texts.size() != 3)
            return {};
        PathPoint& point = points.emplace_back();
        ZQUtils::parsePositionString(texts[0], point.anchor.x, point.anchor.y);
        ZQUtils::parsePositionString(texts[1], point.inHandle.x, point.inHandle.y);
        ZQUtils::parsePositionString(texts[2], point.outHandle.x, point.outHandle.y);
    }
    return points;
}

std::vector<ActionRef> movesThrough(const std::vector<int>& indices, const std::vector<PathPoint>& points,
                                    float duration)
{
    // The list must hold at least one index and each must name a point; readBezierActionPlist
    // checks both before the call.
    std::vector<ActionRef> moves{place(points[indices.front()].anchor)};
    for (std::size_t i = 1; i < indices.size(); ++i) {
        // A segment leaves by the handle of the file's preceding point, whichever point the curve comes from.
        const PathPoint& target = points[indices[i]];
        // With the indices 0 and 2, the move from point 0 to point 2 leaves by the handle of point
        // 1. A move to point 0 uses that of the last point, which closes a loop smoothly.
        const PathPoint& preceding = indices[i] == 0 ? points.back() : points[indices[i] - 1];
        moves.push_back(bezierTo(duration, {preceding.outHandle, target.inHandle, target.anchor}));
    }
    return moves;
}

} // namespace

std::vector<std::vector<ActionRef>> ZQUtils::readBezierActionPlist(std::string_view path, float duration, bool closed)
{
    const PropertyList file = PropertyList::load(path);
    const std::vector<PathPoint> points = readPoints(file["points"]);
    const auto isPoint = [&points](int index) { return index >= 0 && index < std::ssize(points); };

    std::vector<std::vector<ActionRef>> curves;
    for (const PropertyList& curve : file["curves"].items()) {
        std::vector<int> indices;
        parseIntString(curve.asString(), indices);
        // The last index is replaced, not followed, by 0: 0, 1, 2, 3 runs as 0, 1, 2, 0. A single
        // index is just a starting place and stays.
        if (closed && indices.size() > 1)
            indices.back() = 0;
        // Malformed points leave the list of points empty, so that no index passes here and the
        // error below covers them too.
        if (indices.empty() || !std::ranges::all_of(indices, isPoint)) {
            curves.clear();
            break;
        }
        curves.push_back(movesThrough(indices, points, duration));
    }
    if (file && curves.empty())
        engine::log::error("{}: its curves or their points are missing or malformed", path);
    return curves;
}
