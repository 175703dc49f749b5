/*
 * Repeats stroke calls on two pens, first the outer one through the base class and then the inner
 * one, so that inner stamps land on top in a shared target. Each pen keeps its own last stamp,
 * depth and batch, so opening and closing calls have to reach both. Settings without an override
 * here, such as colour, change the outer pen only. drawSmoothLine needs no override, because the
 * base class builds it from the virtual drawing calls.
 */
#include "framework/drawing/ZQPenDouble.h"

using namespace engine;

ZQPenDouble* ZQPenDouble::create(std::string_view outerBrushFile, std::uint8_t outerOpacity,
                                 std::string_view innerBrushFile)
{
    return engine::create<ZQPenDouble>(outerBrushFile, outerOpacity, innerBrushFile);
}

bool ZQPenDouble::init(std::string_view outerBrushFile, std::uint8_t outerOpacity, std::string_view innerBrushFile)
{
    m_inner = ZQPen::create(innerBrushFile);
    if (!m_inner || !ZQPen::init(outerBrushFile))
        return false;
    setPenOpacity(outerOpacity);
    addChild(m_inner, 1);
    return true;
}

void ZQPenDouble::setPenRender(RenderTexture* outer, RenderTexture* inner)
{
    setDrawContinuousLineRender(outer);
    m_inner->setDrawContinuousLineRender(inner);
}

void ZQPenDouble::setPenSize(float scale)
{
    setPenSize(scale, 0);
    m_inner->setPenSize(scale, 0);
}

void ZQPenDouble::setDrawStep(int step)
{
    ZQPen::setDrawStep(step);
    m_inner->setDrawStep(step);
}

void ZQPenDouble::beginDrawContinuousLine()
{
    ZQPen::beginDrawContinuousLine();
    m_inner->beginDrawContinuousLine();
}

void ZQPenDouble::endDrawContinuousLine()
{
    ZQPen::endDrawContinuousLine();
    m_inner->endDrawContinuousLine();
}

void ZQPenDouble::drawLine(Vec2 from, Vec2 to)
{
    ZQPen::drawLine(from, to);
    m_inner->drawLine(from, to);
}

void ZQPenDouble::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end)
{
    ZQPen::drawBezier(start, control1, control2, end);
    m_inner->drawBezier(start, control1, control2, end);
}

void ZQPenDouble::drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end)
{
    // The base version calls its own drawBezier by qualified name, so the inner pen draws the
    // curve only once.
    ZQPen::drawQuadraticBezier(start, control, end);
    m_inner->drawQuadraticBezier(start, control, end);
}

void ZQPenDouble::beginBatchMode()
{
    ZQPen::beginBatchMode();
    m_inner->beginBatchMode();
}

void ZQPenDouble::endBatchMode()
{
    ZQPen::endBatchMode();
    m_inner->endBatchMode();
}
