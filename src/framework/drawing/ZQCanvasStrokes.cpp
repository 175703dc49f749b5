/*
 * Sends what the pen draws to the right sheet and merges finished strokes into the picture. A
 * stroke runs from `beginContinuousLine`, through pairs of `beginDraw` and `endDraw` around the
 * pen's operations, to `endContinuousLine`. Smoothed, transient and double-pen strokes gather on
 * `m_stroke`, which is shown over the picture meanwhile; others go straight into `m_drawing`.
 * `m_openTarget` remembers between calls what `endDraw` has to close.
 */
#include "framework/drawing/StrokeShapes.h"
#include "framework/drawing/ZQCanvas.h"
#include "framework/drawing/ZQPenDouble.h"

using namespace engine;

namespace {

constexpr int kStrokeZ = 10;
constexpr int kOuterStrokeZ = 98;
constexpr int kInnerStrokeZ = 99;
constexpr Color4 kTransparent{0, 0, 0, 0};

} // namespace

RenderTexture& ZQCanvas::strokeSheet()
{
    return sheet(m_stroke, kStrokeZ);
}

void ZQCanvas::beginDraw()
{
    // A second call before `endDraw` does nothing, so one `endDraw` closes what the first call
    // opened.
    if (!m_pen || !m_drawing || m_openTarget != StrokeTarget::None)
        return;
    const bool continuous = m_pen->isDrawContinuousLine();
    if (continuous && m_pen->isDoublePen() && m_outerStroke) {
        // Each of the two pens opens its own sheet.
        m_openTarget = StrokeTarget::PenSheets;
        return;
    }
    m_openTarget = StrokeTarget::OneSheet;
    (continuous && (m_transient || m_smoothing) ? m_stroke : m_drawing)->begin();
}

void ZQCanvas::beginDrawWithClear(float red, float green, float blue, float alpha)
{
    if (m_pen)
        clear(red, green, blue, alpha);
    beginDraw();
}

void ZQCanvas::endDraw()
{
    // Resetting the target at once makes an `endDraw` without an open target harmless to repeat.
    const StrokeTarget target = std::exchange(m_openTarget, StrokeTarget::None);
    if (target == StrokeTarget::None)
        return;
    if (target == StrokeTarget::PenSheets) {
        // Composes the stroke afresh each time from the two pen sheets, outer first, so that the
        // inner one lies on top. They stay hidden except while being drawn here.
        m_stroke->beginWithClear(kTransparent);
        for (RenderTexture* penSheet : {m_outerStroke, m_innerStroke}) {
            penSheet->setVisible(true);
            RenderTexture::drawNode(*penSheet);
            penSheet->setVisible(false);
        }
    }
    m_stroke->end(); // Closes whichever sheet is open.
}

void ZQCanvas::drawLine(Vec2 from, Vec2 to)
{
    if (m_pen)
        m_pen->drawLine(from, to);
}

void ZQCanvas::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end)
{
    if (m_pen)
        m_pen->drawBezier(start, control1, control2, end);
}

void ZQCanvas::drawSmoothLine(const std::vector<Vec2>& points, float factor)
{
    if (m_pen)
        m_pen->drawSmoothLine(points, factor);
}

void ZQCanvas::beginBatch()
{
    if (m_pen)
        m_pen->beginBatchMode();
}

void ZQCanvas::endBatch()
{
    if (m_pen)
        m_pen->endBatchMode();
}

void ZQCanvas::beginContinuousLine(bool byTouch)
{
    if (!m_pen || !m_drawing)
        return;
    clearPenSheets();
    // When none of these holds, a touch draws straight into the picture and `m_stroke` stays
    // hidden. `endContinuousLine` relies on that visibility to tell whether there is anything to
    // merge.
    if (!byTouch || m_pen->isDoublePen() || m_transient || m_smoothing) {
        m_stroke->clear(kTransparent);
        m_stroke->setVisible(true);
    }
    m_pen->beginDrawContinuousLine();
}

void ZQCanvas::endContinuousLine(bool byTouch)
{
    if (!m_pen || !m_drawing)
        return;
    // A transient touch is visible but not kept, so it vanishes when the sheet is hidden below.
    const bool kept = m_stroke->isVisible() && !(byTouch && m_transient);
    if (kept && byTouch && m_smoothing)
        redrawSmoothed();
    // Ending the line may place one last stamp, which belongs to the stroke.
    endPenLine();
    // Merged only after the line has ended, so that the last stamp is included.
    if (kept)
        commitStroke();
    m_stroke->setVisible(false);
    if (auto* pen = dynamic_cast<ZQPenDouble*>(m_pen.get()))
        pen->setPenRender(nullptr, nullptr);
}

// For a double pen, makes the two sheets if they are missing or of an old size, empties them and
// hands them to the pen. Other pens have no use for them.
void ZQCanvas::clearPenSheets()
{
    auto* pen = dynamic_cast<ZQPenDouble*>(m_pen.get());
    if (!pen)
        return;
    sheet(m_outerStroke, kOuterStrokeZ).clear(kTransparent);
    sheet(m_innerStroke, kInnerStrokeZ).clear(kTransparent);
    pen->setPenRender(m_outerStroke, m_innerStroke);
}

void ZQCanvas::commitStroke()
{
    m_drawing->begin();
    RenderTexture::drawNode(*m_stroke);
    m_drawing->end();
}

// Ends the raw line, wipes it from the sheets and draws curves through the key points as a new
// line. That line is left open here, for `endContinuousLine` to end.
void ZQCanvas::redrawSmoothed()
{
    endPenLine();
    // Goes back to the colour saved in `startStroke`, so that the redrawn line starts as the raw
    // one did.
    m_pen->restorePenColor();
    computeBezierCurveKeyPoint();
    m_pen->beginDrawContinuousLine();
    clearPenSheets();
    m_stroke->clear(kTransparent);
    beginDraw();
    drawSmoothLine(m_keyPoints, 0.f);
    endDraw();
}

void ZQCanvas::endPenLine()
{
    // Opened before the line ends, because `beginDraw` chooses the sheet by whether the pen is
    // still drawing a continuous line.
    beginDraw();
    m_pen->endDrawContinuousLine();
    endDraw();
}

void ZQCanvas::computeBezierCurveKeyPoint()
{
    m_keyPoints = stroke::keyPoints(m_touchPoints);
}
