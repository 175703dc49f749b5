#pragma once

#include "framework/touch/ZQLayer.h"

class AnimationObject;
class ZQSprite;

/// A curtain that a submarine draws over the screen and off again. It starts hidden, and takes every touch from `show`
/// to the end of `hide`.
class LoadingPage : public ZQLayer {
public:
    static LoadingPage* create() { return engine::create<LoadingPage>(); }
    bool init() override;

    void show();
    void hide();

    void setOnShowed(std::function<void()> handler) { m_onShowed = std::move(handler); }
    void setOnHided(std::function<void()> handler) { m_onHided = std::move(handler); }
    void onShowed();
    void onHided();

    /// A page that disables itself must not open the curtain to touches.
    void setEnabled(bool /*on*/, bool /*recursive*/) override {}

private:
    void slide(float fromX, void (LoadingPage::*done)());
    void placeCurtain(float x);

    ZQSprite* m_curtain = nullptr;
    AnimationObject* m_submarine = nullptr;
    ZQLayer* m_blocker = nullptr;
    std::function<void()> m_onShowed;
    std::function<void()> m_onHided;
};
