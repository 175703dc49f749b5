/*
 * Breaks lines and curves into evenly spaced stamps. Smooth lines become Bézier curves, curves
 * become short chords, and stepTo walks along each chord and calls stamp. The last stamp's
 * position carries over from chord to chord until an outermost bracket starts afresh. A continuous
 * line holds one bracket open, so the lines drawn within it nest and continue each other.
 */
#include "framework/drawing/StrokeShapes.h"
#include "framework/drawing/ZQPen.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr Vec2 kNowhere{-99999.f, -99999.f};
constexpr int kUnitsInACurveStep = 4;

Vec2 curvePoint(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t)
{
    const float u = 1.f - t;
    return start * (u * u * u) + control1 * (3.f * u * u * t) + control2 * (3.f * u * t * t) + end * (t * t * t);
}

} // namespace

void ZQPen::beginDraw()
{
    if (m_lineTarget && m_continuous)
        m_lineTarget->begin();
    m_batch->setVisible(true);
    m_brush->setVisible(true);
    beginDrawStep();
}

void ZQPen::endDraw()
{
    if (m_lineTarget && m_continuous)
        m_lineTarget->end();
    m_batch->setVisible(false);
    m_brush->setVisible(false);
    endDrawStep();
}

void ZQPen::beginDrawStep()
{
    if (m_depth++ > 0)
        return;
    m_firstPoint = true;
    m_lastStamp = kNowhere;
}

void ZQPen::endDrawStep()
{
    m_depth = std::max(m_depth - 1, 0);
}

void ZQPen::beginDrawContinuousLine()
{
    m_rotationPending = m_autoRotate;
    m_continuous = true;
    // A bracket left open earlier would keep beginDrawStep from starting a new stroke.
    m_depth = 0;
    beginDrawStep();
}

void ZQPen::endDrawContinuousLine()
{
    // Still pending means that the line never got far enough to have a direction, as with a tap.
    // Its stamp gets a random one here, before m_continuous is cleared, because beginDraw and
    // endDraw check that flag for the line's target.
    if (std::exchange(m_rotationPending, false)) {
        const auto nudge = [] { return static_cast<float>(ZQUtils::randomInt(10)); };
        beginDraw();
        stamp(m_lastStamp, m_lastStamp, m_lastStamp + Vec2{nudge(), nudge()});
        endDraw();
    }
    m_continuous = false;
    endDrawStep();
}

void ZQPen::drawLine(Vec2 from, Vec2 to)
{
    beginDraw();
    stepTo(from, to);
    endDraw();
}

void ZQPen::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end)
{
    const float outline = distance(start, control1) + distance(control1, control2) + distance(control2, end);
    // An outline of 42.9 gives 42 / 4 = 10 steps; below 4 there are none, and only the last stepTo
    // runs.
    const int steps = static_cast<int>(outline) / kUnitsInACurveStep;
    beginDraw();
    for (int i = 0; i < steps; ++i)
        stepTo(start, curvePoint(start, control1, control2, end, static_cast<float>(i) / steps));
    stepTo(start, end);
    endDraw();
}

void ZQPen::drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end)
{
    const Vec2 control1 = mix(start, control, 2.f / 3.f);
    // The same curve as a cubic: 0, 30 and 90 give the controls 20 and 20 + 30 = 50. The qualified
    // call bypasses a subclass's drawBezier.
    ZQPen::drawBezier(start, control1, control1 + (end - start) / 3.f, end);
}

void ZQPen::drawSmoothLine(const std::vector<Vec2>& points, float factor)
{
    if (points.empty())
        return;
    if (points.size() < 3)
        drawLine(points.front(), points.back());
    else if (points.front() == points.back())
        drawClosedCurve(points, factor);
    else
        drawOpenCurve(points, factor);
}

void ZQPen::drawOpenCurve(const std::vector<Vec2>& points, float factor)
{
    const auto handles = [&](std::size_t i) {
        return stroke::handlesAt(points[i - 1], points[i], points[i + 1], factor);
    };
    // End points lack a neighbour, so the end pieces have one handle and are quadratic. Four
    // points give one cubic between them, three give none.
    const std::size_t lastInner = points.size() - 2;
    drawQuadraticBezier(points[0], handles(1).before, points[1]);
    for (std::size_t i = 1; i < lastInner; ++i)
        drawBezier(points[i], handles(i).after, handles(i + 1).before, points[i + 1]);
    drawQuadraticBezier(points[lastInner], handles(lastInner).after, points.back());
}

void ZQPen::drawClosedCurve(const std::vector<Vec2>& points, float factor)
{
    const std::size_t corners = points.size() - 1;
    const auto corner = [&](std::size_t i) { return points[i % corners]; };
    const auto handles = [&](std::size_t i) {
        // Adding `corners` before subtracting 1 keeps the unsigned index from wrapping: of 3
        // corners, corner 0 follows corner 2.
        return stroke::handlesAt(corner(i + corners - 1), corner(i), corner(i + 1), factor);
    };
    for (std::size_t i = 0; i < corners; ++i)
        drawBezier(corner(i), handles(i).after, handles(i + 1).before, corner(i + 1));
}

// Goes on from the last stamp; `from` counts only at the start of a stroke.
void ZQPen::stepTo(Vec2 from, Vec2 to)
{
    const bool first = std::exchange(m_firstPoint, false);
    const bool stampsStart = first && !m_autoRotate;
    if (first)
        m_lastStamp = from;
    const Vec2 start = m_lastStamp;
    const float length = distance(start, to);
    const auto spacing = static_cast<float>(m_drawStep);

    // Short moves leave m_lastStamp alone, so they add up until the distance reaches the spacing.
    if (length < spacing) {
        if (stampsStart) {
            stamp(to, start, to);
            m_lastStamp = to;
        }
        return;
    }
    // With spacing 10, a stroke from 0 to 25 stamps at 0, 10 and 20, and its continuation to 40
    // stamps at 30 and 40.
    for (float along = stampsStart ? 0.f : spacing; along <= length; along += spacing) {
        const Vec2 point = start + (to - start) * along / length;
        if (std::exchange(m_rotationPending, false))
            stamp(start, start, point);
        stamp(point, m_lastStamp, point);
        m_lastStamp = point;
    }
}
