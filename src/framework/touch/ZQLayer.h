#pragma once

#include "engine/scene/Layer.h"
#include "framework/touch/ZQNode.h"

/// A layer that can be clicked and dragged, clips, and passes looks, fades and picture swaps down to its framework
/// children. Its extent and hit area are those children's, not its content size.
///
/// A subclass that wants raw touches uses the engine layer's `setTouchEnabled`, `setTouchOptions` and `onTouchBegan`:
/// that registration is apart from the one for clicks and drags, and a layer may have both.
class ZQLayer : public ZQNode<engine::Layer, ZQInstanceType::Layer> {
public:
    static ZQLayer* create() { return engine::create<ZQLayer>(); }
    virtual bool init() { return true; }

    void addChild2(ZQBase* child);
    void addChild2(ZQBase* child, int zOrder);
    void addChild2(ZQBase* child, int zOrder, int tag);

    /// Turns clipping on. An area in the parent's space stays put while the layer moves.
    void setClipArea(const engine::Rect& area, bool inParent);
    void setClipEnabled(bool on) { m_clipAreaEnabled = on; }
    bool isClipAreaEnabled() const { return m_clipAreaEnabled; }
    void visit(engine::Renderer& renderer, const engine::Affine& parent) override;

    void setEnabled(bool on, bool recursive = false) override;

    void setOpacity2(std::uint8_t opacity) override;
    void setColor2(engine::Color3 color) override;
    /// The first framework child's; white without one.
    engine::Color3 getColor2() override;
    void runActionFadeIn(float duration, float wait, bool changeVisible, int depth, bool stopActions) override;
    void runActionFadeOut(float duration, float wait, bool changeVisible, int depth, bool stopActions) override;
    void runActionFadeTo(float duration, std::uint8_t opacity, float wait, bool stopActions) override;

    /// Also shows the layer, as unloading hides it.
    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(std::string_view suffix, std::string_view fileName, bool async) override;
    void loadSpriteTextureRemoveSuffix(std::string_view suffix, bool async) override;

    /// The box around the framework children; without any, the layer's own content.
    engine::Rect getContentRectInWorld() override;
    engine::Rect getContentRectNotTransform() override;
    engine::Size getContentScaleSize() override { return getContentRectInWorld().size(); }

    /// A plain `ZQLayer` with clones of the framework children and, when `deep`, copies of the engine's sprites.
    ZQLayer* clone(bool copyEvents, bool deep) override;

private:
    void beforeDraw(engine::Renderer& renderer);
    void afterDraw(engine::Renderer& renderer);

    bool m_clipAreaEnabled = false;
    bool m_clipAreaInParent = false;
    engine::Rect m_clipArea;
    engine::Rect m_scissorRect; ///< In the surface's pixels, as of the last draw that was no screenshot.
};
