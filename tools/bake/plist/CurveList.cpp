/*
 * Writes each path of a group as a list of indices into one shared list of points, where a point
 * is its anchor and its two handles, measured from the view's lower left corner with y up.
 */
#include "plist/Lists.h"
#include "svg/Outline.h"

#include <fmt/core.h>

namespace bake {

Value curveList(Element group)
{
    const Box view = viewBoxOf(group);
    const auto text = [&](Point p) { return fmt::format("{{{:.2f},{:.2f}}}", p.x - view.x, view.bottom() - p.y); };
    Value::Array points;
    Value::Array curves;
    for (const Element path : childrenOf(group)) {
        const std::vector<Segment> segments = outlineOf(path);
        std::string indices;
        // One more point than segments; the outer ends use their anchor as the missing handle.
        for (size_t i = 0; i <= segments.size(); ++i) {
            const Point anchor = i == 0 ? segments[0].from : segments[i - 1].to;
            const Point in = i == 0 ? anchor : segments[i - 1].arriving;
            const Point out = i == segments.size() ? anchor : segments[i].leaving;
            indices += (i == 0 ? "" : ",") + std::to_string(points.size());
            points.push_back(text(anchor) + "|" + text(in) + "|" + text(out));
        }
        curves.push_back(indices);
    }
    return Value::Object{{"points", points}, {"curves", curves}};
}

} // namespace bake
