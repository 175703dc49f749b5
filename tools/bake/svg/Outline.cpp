/*
 * Turns a shape into a chain of cubic curves in the coordinates of the drawing. Rects, polygons
 * and polylines are first rewritten as path data, so one reader serves them all. The reader
 * consumes the text from the front, and each command starts at the pen that the one before it left
 * behind. The shape itself is kept only to name it in errors.
 */
#include "svg/Outline.h"

#include <fmt/core.h>

#include <cctype>

namespace bake {
namespace {

class PathReader {
public:
    // The reader only views the text, which must outlive it.
    PathReader(Element shape, std::string_view data) : m_shape(shape), m_rest(data) {}

    std::vector<Segment> read()
    {
        char command = 0;
        for (size_t next = 0; (next = m_rest.find_first_not_of(" \t\r\n,")) != std::string_view::npos;) {
            if (std::isalpha(m_rest[next])) {
                command = m_rest[next];
                m_rest.remove_prefix(next + 1);
            }
            // Relative commands count from the pen, absolute ones from 0 0. Fixing the base once
            // per command keeps all points of a curve relative to its start.
            m_base = std::islower(command) ? m_pen : Point{};
            // Numbers without a command, at the start or after a close, arrive here as command 0
            // and are rejected.
            follow(std::toupper(command));
            // More numbers after a move are lines; none may follow a close.
            command = command == 'M' ? 'L' : command == 'm' ? 'l' : std::toupper(command) == 'Z' ? 0 : command;
        }
        return m_segments;
    }

private:
    void follow(int command)
    {
        switch (command) {
        case 'M':
            if (!m_segments.empty())
                throw ElementError(m_shape, "the path must be one line, with one M");
            m_pen = m_start = m_control = point();
            return;
        case 'L':
            return lineTo(point());
        case 'H':
            return lineTo({m_base.x + number(), m_pen.y});
        case 'V':
            return lineTo({m_pen.x, m_base.y + number()});
        case 'Z':
            // A path that already ends at its start gets no extra segment, which would have next
            // to no length and no clear direction.
            if ((m_start - m_pen).length() > 0.01)
                lineTo(m_start);
            return;
        case 'C':
        case 'S':
            // S and T mirror the last control point at the pen: pen 10 0 and control 8 3 give 12
            // -3. After a line or a move the control point is the pen itself, and so is its mirror
            // image.
            return cubicVia(command == 'C' ? point() : m_pen * 2 - m_control);
        case 'Q':
        case 'T':
            return quadraticVia(command == 'Q' ? point() : m_pen * 2 - m_control);
        default:
            throw ElementError(m_shape, "the path may use only M, L, H, V, C, S, Q, T and Z");
        }
    }

    double number()
    {
        const auto value = takeNumber(m_rest);
        if (!value)
            throw ElementError(m_shape, "the path lacks a number");
        return *value;
    }

    // Braces evaluate from left to right, so x is read before y; function arguments would not
    // guarantee that.
    Point point() { return m_base + Point{number(), number()}; }

    void add(Point leaving, Point arriving, Point to, Point control)
    {
        m_segments.push_back({m_pen, leaving, arriving, to});
        m_pen = to;
        m_control = control;
    }

    // Control points at the thirds make the point move evenly with t: from 0 to 9 they lie at 3
    // and 6, and t = 0.5 gives 4.5.
    void lineTo(Point to) { add((m_pen * 2 + to) * (1.0 / 3), (m_pen + to * 2) * (1.0 / 3), to, to); }

    void cubicVia(Point leaving)
    {
        // Read in a statement of its own, since the end point follows it in the text.
        const Point arriving = point();
        add(leaving, arriving, point(), arriving);
    }

    void quadraticVia(Point control)
    {
        const Point to = point();
        // The same curve written as a cubic: from 0 0 via 3 6 to 6 0, the control points become 2
        // 4 and 4 4. The quadratic's own control point is remembered, as a following T mirrors
        // that one.
        add((m_pen + control * 2) * (1.0 / 3), (to + control * 2) * (1.0 / 3), to, control);
    }

    Element m_shape;
    std::string_view m_rest;
    Point m_start, m_pen, m_base, m_control;
    std::vector<Segment> m_segments;
};

// A rect at 1 2 with size 3 by 4 becomes "M1 2h3v4H1Z". A list of points needs just an M in front,
// because further pairs after a move are read as lines.
std::string pathDataOf(Element shape)
{
    if (is(shape, "rect"))
        return fmt::format("M{} {}h{}v{}H{}Z", numberOf(shape, "x"), numberOf(shape, "y"), numberOf(shape, "width"),
                           numberOf(shape, "height"), numberOf(shape, "x"));
    if (has(shape, "points"))
        return "M" + textOf(shape, "points") + (is(shape, "polygon") ? "Z" : "");
    return textOf(shape, "d");
}

} // namespace

// Runs from the start at t = 0 to the end at t = 1, by the Bernstein form of a cubic.
Point Segment::at(double t) const
{
    const double u = 1 - t;
    return from * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) + to * (t * t * t);
}

std::vector<Segment> outlineOf(Element shape)
{
    const std::string data = pathDataOf(shape);
    std::vector<Segment> segments = PathReader(shape, data).read();
    // A lone move leaves no segment and fails here as well.
    if (segments.empty())
        throw ElementError(shape, "expected a path, polygon, polyline or rect that draws a line");
    const Matrix world = worldOf(shape);
    // An affine transform of the four points gives exactly the transformed curve, so nothing has
    // to be flattened.
    for (Segment& segment : segments)
        segment = {world * segment.from, world * segment.leaving, world * segment.arriving, world * segment.to};
    return segments;
}

} // namespace bake
