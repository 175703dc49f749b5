#pragma once

#include "framework/drawing/ZQPen.h"

/// Draws every stroke twice: with its own, outer brush, and then with an inner pen.
class ZQPenDouble : public ZQPen {
public:
    /// Null when a picture is missing.
    static ZQPenDouble* create(std::string_view outerBrushFile, std::uint8_t outerOpacity,
                               std::string_view innerBrushFile);
    bool init(std::string_view outerBrushFile, std::uint8_t outerOpacity, std::string_view innerBrushFile);

    bool isDoublePen() const override { return true; }

    /// Gives each pen a texture of its own for continuous lines, so that no outer stamp covers an inner one.
    void setPenRender(engine::RenderTexture* outer, engine::RenderTexture* inner);

    using ZQPen::getPenSize;
    using ZQPen::setPenSize;
    /// Of both brushes.
    void setPenSize(float scale);
    float getPenSize() const { return getPenSize(0); }
    void setDrawStep(int step) override;

    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void drawLine(engine::Vec2 from, engine::Vec2 to) override;
    void drawBezier(engine::Vec2 start, engine::Vec2 control1, engine::Vec2 control2, engine::Vec2 end) override;
    void drawQuadraticBezier(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end) override;
    void beginBatchMode() override;
    void endBatchMode() override;

private:
    engine::Ref<ZQPen> m_inner;
};
