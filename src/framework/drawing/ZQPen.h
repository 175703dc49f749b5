#pragma once

#include "engine/scene/RenderTexture.h"
#include "engine/scene/SpriteBatch.h"

#include <string>
#include <vector>

/// Draws by stamping a brush picture at even spacing into whatever render texture is open. The node itself stays
/// hidden.
///
/// In the settings that take an index, 0 is the brush and any other the stamp of that index in the present batch; an
/// index without a stamp is ignored, and reads as the brush.
class ZQPen : public engine::Node {
public:
    /// Null when the picture is missing.
    static ZQPen* create(std::string_view brushFile) { return engine::create<ZQPen>(brushFile); }
    bool init(std::string_view brushFile);

    /// A single pen with the same brush, size, colour and opacity.
    virtual ZQPen* clone();
    virtual bool isDoublePen() const { return false; }

    // The brush.

    const std::string& getPenImageFileName() const { return m_brushFile; }
    /// The longer side of the scaled brush.
    int getPenTextureSize() const;
    virtual void setPenSize(float scale, int index);
    virtual float getPenSize(int index) const { return spriteOrBrush(index).getScale(); }
    void setPenColor(engine::Color3 color, int index = 0);
    engine::Color3 getPenColor(int index = 0) const { return spriteOrBrush(index).getColor(); }
    void setPenOpacity(std::uint8_t opacity, int index = 0);
    std::uint8_t getPenOpacity(int index = 0) const { return spriteOrBrush(index).getOpacity(); }
    void setPenRotate(float degrees, int index = 0);
    void setPenBlendMode(engine::BlendFunc blend);
    void setPenEraserMode(bool erase) { setPenBlendMode(erase ? engine::kBlendErase : engine::kBlendNormal); }
    /// Has nothing to do: the engine smooths every texture.
    void setAntiAliasTexParameters() {}

    /// The spacing of the stamps; only a positive one is taken.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return m_drawStep; }

    /// Turns each stamp by up to `range` degrees either way. It goes before turning along the stroke.
    void setRandomPenRotate(bool on, int range);
    void setPenAutoRotate(bool on) { m_autoRotate = on; }
    bool isPenAutoRotate() const { return m_autoRotate; }

    // Changing colours.

    void setPenColorArray(std::vector<engine::Color3> palette) { m_palette = std::move(palette); }
    void releasePenColorArray() { m_palette.clear(); }
    void setRandomPenColorEveryPoint(bool on) { m_randomColor = on; }
    bool isRandomPenColorEveryPoint() const { return m_randomColor; }
    /// Cycles through the palette from a random place, taking `steps` stamps from one entry to the next.
    void setSmoothPenColorEveryPoint(bool on, int steps);
    bool isSmoothPenColorEveryPoint() const { return m_smoothColor; }
    /// A palette entry, or any colour without a palette. While cycling it only picks a new place in the cycle.
    virtual void randomPenColor(int index);
    void nextSmoothPenColor(int index);
    /// Goes to the place `step` stamps after the palette's entry `entry`, and gives the brush that colour.
    void setSmoothPenColor(std::int64_t entry, std::int64_t step);
    void randomSmoothPenColor();
    /// These keep and bring back the brush's colour and the place in the cycle.
    virtual void backupPenColor();
    virtual void restorePenColor();

    // Drawing.

    /// Between these, the stamps keep their spacing from one line to the next.
    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    bool isDrawContinuousLine() const { return m_continuous; }
    /// A continuous line goes there, in place of the open render texture; null ends that.
    void setDrawContinuousLineRender(engine::RenderTexture* target) { m_lineTarget = target; }

    virtual void drawLine(engine::Vec2 from, engine::Vec2 to);
    virtual void drawBezier(engine::Vec2 start, engine::Vec2 control1, engine::Vec2 control2, engine::Vec2 end);
    virtual void drawQuadraticBezier(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end);
    /// Curves through the points, in a loop when the last repeats the first. A `factor` of 0 keeps sharp corners.
    virtual void drawSmoothLine(const std::vector<engine::Vec2>& points, float factor);

    /// Between these, stamps are collected and drawn a hundred at a time.
    virtual void beginBatchMode();
    virtual void endBatchMode();

    /// Every drawing operation brackets itself with these. Brackets nest; the outermost starts a new stroke.
    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep();

private:
    struct CyclePlace {
        int entry = 0;
        int step = 0;
    };

    engine::Node* spriteAt(int index) const;
    engine::Node& spriteOrBrush(int index) const;
    int paletteSize() const { return static_cast<int>(m_palette.size()); }
    engine::Color3 cycleColor() const;

    void stepTo(engine::Vec2 from, engine::Vec2 to);
    void stamp(engine::Vec2 position, engine::Vec2 headingFrom, engine::Vec2 headingTo);
    engine::Node& nextBatchSprite();
    void flushBatch();
    void drawOpenCurve(const std::vector<engine::Vec2>& points, float factor);
    void drawClosedCurve(const std::vector<engine::Vec2>& points, float factor);

    std::string m_brushFile;
    engine::Ref<engine::Sprite> m_brush;
    engine::Ref<engine::SpriteBatch> m_batch;
    std::vector<engine::Ref<engine::Sprite>> m_batchSprites;
    bool m_batchMode = false;
    int m_batchIndex = 0;

    engine::Ref<engine::RenderTexture> m_lineTarget;
    engine::Vec2 m_lastStamp;
    int m_drawStep = 1;
    int m_depth = 0;
    bool m_firstPoint = false;
    bool m_continuous = false;

    std::vector<engine::Color3> m_palette;
    bool m_randomColor = false;
    bool m_smoothColor = false;
    int m_smoothSteps = 1;
    CyclePlace m_place;
    CyclePlace m_savedPlace;
    engine::Color3 m_savedColor;

    bool m_randomRotate = false;
    int m_rotateRange = 0;
    bool m_autoRotate = false;
    bool m_rotationPending = false; ///< The line's first stamp waits until its direction is known.
};
