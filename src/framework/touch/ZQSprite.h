#pragma once

#include "engine/scene/Sprite.h"
#include "framework/touch/ZQNode.h"

/// A sprite that can be clicked and dragged, and remembers its picture's name so that it can swap and reload it.
///
/// Every change of picture keeps the anchor, resets the flips and the blending, and applies the opacity and colour
/// given to `setOpacity2` and `setColor2`; those given to the engine's plain setters are lost.
class ZQSprite : public ZQNode<engine::Sprite, ZQInstanceType::Sprite> {
public:
    // Each gives an autoreleased sprite, or null when the picture is missing.

    static ZQSprite* create() { return engine::autoreleased<ZQSprite>(); }
    static ZQSprite* create(std::string_view file);
    /// Never null: for a missing picture it gives an empty sprite, so that the screen goes on without it.
    static ZQSprite* createOrBlank(std::string_view file);
    static ZQSprite* spriteWithFile(std::string_view file) { return create(file); }
    static ZQSprite* createWithSpriteFrame(const engine::SpriteFrame* frame);
    static ZQSprite* createWithSpriteFrameName(std::string_view name);
    /// Empty; the names that it is later asked to load are those of frames.
    static ZQSprite* createWithSpriteFrame();
    /// Shows the blank placeholder until `loadSpriteTexture`. Never null.
    static ZQSprite* spriteWithoutLoad(std::string_view file);

    bool initWithFile(std::string_view file) override;
    bool initWithFile(std::string_view file, const engine::Rect& rect) override;
    bool initWithSpriteFrame(const engine::SpriteFrame& frame) override;
    bool initWithSpriteFrameName(std::string_view name) override;

    const std::string& getSpriteFileName() const { return m_spriteFileName; }
    void setSpriteFileName(std::string_view file) { m_spriteFileName = file; }
    /// True from the moment a load is asked for.
    bool isSpriteLoaded() const { return m_spriteLoaded; }

    /// Changes to another picture.
    virtual void loadSpriteTexture(std::string_view fileName, bool async = false);
    /// Without this overload a literal would be taken for the `bool` below.
    void loadSpriteTexture(const char* fileName) { loadSpriteTexture(fileName, false); }
    /// Loads the remembered picture, unless it is loaded.
    void loadSpriteTexture(bool async) override;
    /// ("_", "3") changes "jar.png" or "jar_1.png" to "jar_3.png". `kNamedFile` changes to `fileName` itself.
    void loadSpriteTextureAddSuffix(std::string_view suffix, std::string_view fileName, bool async = false) override;
    /// ("_") changes "jar_3.png" to "jar.png". `kNamedFile` changes to `normalFileName`.
    void loadSpriteTextureRemoveSuffix(std::string_view suffix, bool async = false) override;
    void unloadSpriteTexture() override;
    virtual void loadLazySpriteTexture();
    /// Shows a texture that has been loaded; null changes nothing.
    void asyncLoadCallback(engine::Texture* texture);

    /// Also swaps to and from the disabled picture, if it has one.
    void setEnabled(bool on, bool recursive = false) override;

    void setOpacity2(std::uint8_t opacity) override;
    void setColor2(engine::Color3 color) override;
    engine::Color3 getColor2() override { return m_spriteColor; }
    /// Ends at the opacity given to `setOpacity2`. A hidden sprite is only shown when `wait` is above 0.
    void runActionFadeIn(float duration, float wait, bool changeVisible, int depth, bool stopActions) override;
    void runActionFadeOut(float duration, float wait, bool changeVisible, int depth, bool stopActions) override;
    void runActionFadeTo(float duration, std::uint8_t opacity, float wait, bool stopActions) override;

    engine::Rect getContentRectNotTransform() override { return engine::Rect::from({}, getContentSize()); }
    engine::Rect getContentRectInWorld() override { return nodeToWorld().applyToBox(getContentRectNotTransform()); }
    engine::Size getContentScaleSize() override { return getContentSize() * getScale(); }

    /// A plain `ZQSprite`, without the children.
    ZQSprite* clone(bool copyEvents, bool deep) override;

private:
    void adoptFile(std::string_view file);
    void swapTo(std::string_view file, bool async);
    void restoreLook(engine::Vec2 anchor);
    ZQSprite* createWithSamePicture() const;
    void onFadeInCallback() { setOpacity(m_spriteOpacity); }

    std::string m_spriteFileName;
    bool m_spriteLoaded = true;
    bool m_fromSpriteFrame = false;
    std::uint8_t m_spriteOpacity = 255;
    engine::Color3 m_spriteColor;
};
