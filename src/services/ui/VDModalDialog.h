#pragma once

#include "framework/touch/ZQLayer.h"

#include <functional>

namespace engine {
class ColorLayer;
}

enum class VDModalDialogAnimationType {
    None = 0, ///< Only darkens the window: the content stays hidden.
    Pop = 1,
    EaseBack = 2,
};

/// Shows a framework node over a darkened window, and takes every touch outside it. It starts hidden.
///
/// The content swallows at `kContentPriority`, so what lies inside it needs a lower number to be touched. While it is
/// showing, the back key is its alone: it closes the dialog as the dialog's own close does.
class VDModalDialog : public ZQLayer {
public:
    static constexpr int kTouchPriority = -99999;
    static constexpr int kContentPriority = -127;

    /// The dialog takes `content` as a child; its present scale is the one it is shown at. Null for null.
    static VDModalDialog* create(ZQBase* content) { return engine::create<VDModalDialog>(content); }
    using ZQLayer::init;
    virtual bool init(ZQBase* content);

    /// Does nothing while the dialog is visible, which includes the 0.6 s that closing takes.
    virtual void show(VDModalDialogAnimationType type);
    void show(int type) { show(static_cast<VDModalDialogAnimationType>(type)); }
    /// Does nothing unless it is showing. With `remove` the dialog leaves its parent afterwards.
    virtual void close(bool remove);
    /// Whether the content is enabled.
    bool isShowing() const { return m_content->isEnabled(); }

    ZQBase* getContent() const { return m_content; }
    void setOnClickOutside(Target target, const ZQTouchHandler& handler) { setOnClick(target, handler); }
    void stopFadeTimer();
    /// What the back key does while the dialog is showing: what its close button, or its way of closing, does. Without
    /// it the back key is left to the screen.
    void setOnBackKey(std::function<void()> handler) { m_onBackKey = std::move(handler); }

    bool touchBegan(const engine::Touch& touch) override;
    bool takesBackKeyFirst() const override { return m_onBackKey && isVisible() && isShowing(); }
    void keyBackClicked() override;

protected:
    virtual void doShowAnimation(VDModalDialogAnimationType type);
    virtual void doCloseAnimation(VDModalDialogAnimationType type);

private:
    void coverWindow();
    void fadeMaskTo(std::uint8_t opacity);

    ZQBase* m_content = nullptr;
    engine::ColorLayer* m_mask = nullptr;
    std::function<void()> m_onBackKey;
    VDModalDialogAnimationType m_animationType = VDModalDialogAnimationType::None;
    std::uint8_t m_contentOpacity = 255;
};
