/*
 * Turns finger touches into strokes while the canvas is in the scene. An accepted touch stores an
 * undo picture and draws a dot, moves add line segments, and lifting the finger ends the stroke.
 * With smoothing on, the points are also gathered in `m_touchPoints`, from which the finished
 * stroke is redrawn.
 */
#include "engine/input/Input.h"
#include "framework/drawing/ZQCanvas.h"

using namespace engine;

namespace {

constexpr float kShortestSmoothedMove = 5.f;

} // namespace

void ZQCanvas::onEnter()
{
    Layer::onEnter();
    input().addTouchDelegate(*this, {.priority = m_touchPriority, .swallows = true});
}

void ZQCanvas::onExit()
{
    input().removeTouchDelegate(*this);
    Layer::onExit();
}

void ZQCanvas::setTouchDrawEnabled(bool enabled, bool transient, bool smoothing, bool dotsOnly)
{
    m_touchDrawEnabled = enabled;
    m_transient = transient;
    m_smoothing = smoothing;
    m_dotsOnly = dotsOnly;
}

bool ZQCanvas::onTouchBegan(const Touch& touch)
{
    const Vec2 point = pointOf(touch);
    if (!m_touchDrawEnabled || !(m_drawOutside || m_touchRect.contains(point)))
        return false;
    if (m_pen && m_drawing)
        startStroke(point, touch);
    // Accepted even without a pen or a picture, in which case nothing is drawn.
    return true;
}

void ZQCanvas::startStroke(Vec2 point, const Touch& touch)
{
    m_touchDrawing = true;
    notify(m_onBegan, touch);
    // Has to precede the first dot, so that undo removes the whole stroke. Whatever the handler
    // above drew is already in the stored picture.
    pushUndo();
    m_lastPoint = point;
    // The pen is tested again because the handler may have taken it away.
    if (m_smoothing && m_pen) {
        m_touchPoints = {point};
        m_keyPoints.clear();
        m_pen->backupPenColor();
    }
    beginContinuousLine(true);
    beginDraw();
    drawPoint(point);
    endDraw();
    notify(m_onBeganAfter, touch);
}

void ZQCanvas::onTouchMoved(const Touch& touch)
{
    if (!m_touchDrawEnabled || !m_pen || !m_drawing || m_dotsOnly)
        return;
    const Vec2 point = pointOf(touch);
    if (m_smoothing) {
        // `m_lastPoint` stays put when a move is skipped, so small moves add up: two of 3 in one
        // direction make 6 and pass.
        if (distance(point, m_lastPoint) < kShortestSmoothedMove)
            return;
        m_touchPoints.push_back(point);
    }
    beginDraw();
    drawLine(std::exchange(m_lastPoint, point), point);
    endDraw();
    notify(m_onDrawing, touch);
}

void ZQCanvas::onTouchEnded(const Touch& touch)
{
    if (!m_touchDrawEnabled || !m_pen)
        return;
    endContinuousLine(true);
    notify(m_onEnd, touch);
    // Reset after the handler, which therefore still finds `isTouchDrawing()` true.
    m_touchDrawing = false;
}

Vec2 ZQCanvas::pointOf(const Touch& touch) const
{
    const Vec2 point = convertToNodeSpace(touch.location) + m_touchOffset;
    // The offset is added before the flip: at a height of 200, a y of 20 with an offset of 10
    // becomes 170.
    return {point.x, m_flipY ? getCanvasSize().height - point.y : point.y};
}

// Takes a copy, so that a handler may replace itself.
void ZQCanvas::notify(TouchHandler handler, const Touch& touch) // NOLINT(performance-unnecessary-value-param)
{
    if (handler)
        handler(this, touch);
}
