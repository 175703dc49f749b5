#pragma once

#include "engine/scene/Layer.h"
#include "framework/drawing/ZQPen.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

/// A surface to draw on with a pen, by finger or by code, with smoothing and undo. It draws nothing until it has a
/// size.
class ZQCanvas : public engine::Layer {
public:
    enum class UndoChange { Cleared = 0, Pushed = 1, Undone = 2, PushedDroppingOldest = 3 };

    using TouchHandler = std::function<void(ZQCanvas*, const engine::Touch&)>;
    using UndoHandler = std::function<void(ZQCanvas*, UndoChange)>;
    /// Oldest first. Canvases may share one.
    using UndoImages = std::deque<engine::Image>;

    static ZQCanvas* create() { return engine::create<ZQCanvas>(); }
    virtual bool init();

    // The picture.

    /// Keeps the drawing, centred, and makes the whole canvas the touch rectangle. An impossible size is ignored.
    void setCanvasSize(int width, int height);
    engine::Size getCanvasSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    engine::RenderTexture* getRender() const { return m_drawing; }
    engine::Sprite* getCanvasSprite() const { return m_drawing ? m_drawing->getSprite() : nullptr; }
    /// From the top row down.
    engine::Image getCanvasImageNew() const { return m_drawing ? m_drawing->readImage() : engine::Image(); }

    /// Channels run from 0 to 1.
    void clear(float red, float green, float blue, float alpha);
    /// To one of the colours given below, or to any colour without them.
    void clearWithRandomColor();
    void setRandomCanvasColorArray(std::vector<engine::Color3> colors) { m_randomColors = std::move(colors); }
    void releaseRandomCanvasColorArray() { m_randomColors.clear(); }

    /// Draws the sprite into the picture once; the sprite is left without a parent.
    void drawSprite(engine::Sprite* sprite, engine::Vec2 position);
    /// Between these, `RenderTexture::drawNode` draws into the picture.
    void beginRenderVisit();
    void endRenderVisit(bool /*ignored*/ = false);
    /// Replaces the other's picture with this one, centred, and its pen with a clone of this one.
    void cloneTo(ZQCanvas& other);

    // Drawing by code. Without a pen these do nothing.

    /// The pen becomes a child of the canvas.
    void setPen(ZQPen* pen);
    ZQPen* getPen() const { return m_pen; }

    /// These open and close the place where the present stroke goes; the operations below belong between them.
    void beginDraw();
    void beginDrawWithClear(float red, float green, float blue, float alpha);
    void endDraw();
    void drawPoint(engine::Vec2 point) { drawLine(point, point); }
    void drawLine(engine::Vec2 from, engine::Vec2 to);
    void drawBezier(engine::Vec2 start, engine::Vec2 control1, engine::Vec2 control2, engine::Vec2 end);
    void drawSmoothLine(const std::vector<engine::Vec2>& points, float factor);
    void beginBatch();
    void endBatch();

    /// These start and finish a stroke. One `byTouch` is subject to smoothing and to the transient mode.
    void beginContinuousLine(bool byTouch);
    void endContinuousLine(bool byTouch);

    // Drawing by finger. A cancelled touch ends its stroke as a lifted one does.

    /// A `transient` stroke vanishes when the finger lifts; a smoothed one is then redrawn as curves.
    void setTouchDrawEnabled(bool enabled, bool transient = false, bool smoothing = false, bool dotsOnly = false);
    bool isTouchDrawEnabled() const { return m_touchDrawEnabled; }
    /// Lets a stroke start outside the touch rectangle.
    void setTouchDrawOutside(bool on) { m_drawOutside = on; }
    void setTouchDrawFlipY(bool on) { m_flipY = on; }
    bool isTouchDrawFlipY() const { return m_flipY; }
    void setTouchDrawOffset(engine::Vec2 offset) { m_touchOffset = offset; }
    engine::Vec2 getTouchDrawOffset() const { return m_touchOffset; }
    /// Holds until the size changes.
    void setCustomizeTouchRect(const engine::Rect& rect) { m_touchRect = rect; }
    /// Takes effect when the canvas next enters the scene.
    void setTouchDrawPriority(int priority) { m_touchPriority = priority; }

    bool isTouchDrawing() const { return m_touchDrawing; }
    /// The last smoothed stroke: the finger's points, and the key points that its curves pass through.
    const std::vector<engine::Vec2>& getTouchDrawPoints() const { return m_touchPoints; }
    const std::vector<engine::Vec2>& getTouchDrawSmoothPoints() const { return m_keyPoints; }

    /// Called before, and after, the first dot of a stroke is drawn.
    void setOnTouchDrawBegan(TouchHandler handler) { m_onBegan = std::move(handler); }
    void setOnTouchDrawBeganAfter(TouchHandler handler) { m_onBeganAfter = std::move(handler); }
    void setOnTouchDrawing(TouchHandler handler) { m_onDrawing = std::move(handler); }
    void setOnTouchDrawEnd(TouchHandler handler) { m_onEnd = std::move(handler); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    // Undo. While it is on, every touch stroke first stores the picture.

    /// Keeps up to `limit` pictures: in `images` if given, or else in an emptied list.
    void enableUndo(bool enable, unsigned limit = 0, std::shared_ptr<UndoImages> images = nullptr);
    bool isEnableUndo() const { return m_undoImages != nullptr; }
    bool isUndoAble() const { return m_undoImages && !m_undoImages->empty(); }
    void pushUndo();
    /// False when there is nothing to undo.
    bool undo();
    void clearUndo(bool notify);
    void releaseUndoTextures() { clearUndo(false); }
    void setOnUndoChanged(UndoHandler handler) { m_onUndoChanged = std::move(handler); }

protected:
    virtual void doEventUndoChanged(UndoChange change);
    void onEnter() override;
    void onExit() override;

private:
    using Sheet = engine::Ref<engine::RenderTexture>;
    enum class StrokeTarget { None, OneSheet, PenSheets };

    engine::RenderTexture& sheet(Sheet& slot, int zOrder);
    engine::RenderTexture& strokeSheet();
    void copyPicture(engine::Texture* picture);
    void clearPenSheets();
    void commitStroke();
    void redrawSmoothed();
    void endPenLine();
    void computeBezierCurveKeyPoint();
    engine::Vec2 pointOf(const engine::Touch& touch) const;
    void startStroke(engine::Vec2 point, const engine::Touch& touch);
    void notify(TouchHandler handler, const engine::Touch& touch);

    int m_width = 0;
    int m_height = 0;
    Sheet m_drawing;
    Sheet m_stroke; ///< A stroke that is not part of the drawing yet; shown only meanwhile.
    Sheet m_outerStroke;
    Sheet m_innerStroke;
    StrokeTarget m_openTarget = StrokeTarget::None;
    engine::Ref<ZQPen> m_pen;
    std::vector<engine::Color3> m_randomColors;

    bool m_touchDrawing = false;
    bool m_touchDrawEnabled = false;
    bool m_transient = false;
    bool m_smoothing = false;
    bool m_dotsOnly = false;
    bool m_drawOutside = false;
    bool m_flipY = false;
    int m_touchPriority = 0;
    engine::Rect m_touchRect;
    engine::Vec2 m_touchOffset;
    engine::Vec2 m_lastPoint;
    std::vector<engine::Vec2> m_touchPoints;
    std::vector<engine::Vec2> m_keyPoints;
    TouchHandler m_onBegan;
    TouchHandler m_onBeganAfter;
    TouchHandler m_onDrawing;
    TouchHandler m_onEnd;

    std::shared_ptr<UndoImages> m_undoImages;
    unsigned m_undoLimit = 0;
    UndoHandler m_onUndoChanged;
};
