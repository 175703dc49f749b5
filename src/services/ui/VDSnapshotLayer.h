#pragma once

#include "framework/touch/ZQLayer.h"
#include "framework/touch/ZQSprite.h"

/// Shows a screenshot in a frame, with a camera's flash and a row of buttons. It starts hidden, and takes every touch
/// in the window while it is shown.
class VDSnapshotLayer : public ZQLayer {
public:
    using ClickHandler = std::function<void(engine::Node* button)>;

    static constexpr int kCloseTag = 3104;
    static constexpr const char* kFramePicture = "snapshotBg.png";

    struct Button {
        std::string_view image;
        int tag = kNoTag;
        float scale = 1;
        engine::Vec2 position; ///< Until the view is laid out.
        std::string_view pressedSuffix;
        std::string_view pressedFileName;
        int touchPriority = 0;
    };

    static VDSnapshotLayer* create() { return engine::create<VDSnapshotLayer>(); }
    bool init() override;

    void setOnButtonClick(ClickHandler onClick) { m_onClick = std::move(onClick); }
    /// The view owns the button. One that carries the number 0 as its `userData2` is never shown.
    ZQSprite* addButton(const Button& button);

    void snapShow(engine::Node* node, const engine::Rect& area, bool flash, bool scaleByView);
    void snapShow(engine::Node* node, bool flash, bool scaleByView) { snapShow(node, {}, flash, scaleByView); }
    void snapShow(std::string_view file, bool flash);
    /// Without a texture the view closes again, and reports that.
    void show(engine::Texture* texture, bool flash);
    /// With `notify`, it is reported as a click on the close button.
    void hide(bool notify);

    void setControlVisibleEnabled(bool on);
    void playCameraEffect();
    void onCameraEffectEnded() { setControlVisibleEnabled(true); }
    void onButtonClick(engine::Node* button);

    /// While the photo is shown, the back key is its close button.
    bool takesBackKeyFirst() const override { return isVisible() && isEnabled() && m_closeButton; }
    void keyBackClicked() override;

    void setScaleToWidth(float scale) { m_scaleToWidth = scale; }
    void setScaleToHeight(float scale) { m_scaleToHeight = scale; }
    static bool isWideScreenDevice();

protected:
    void onEnter() override;

private:
    static engine::Size visibleSize();
    void layOutPortrait(engine::Size picture);
    void layOutLandscape(engine::Size picture);
    void layOutButtons();
    void shrinkToFit();

    float m_scaleToWidth = 1;
    float m_scaleToHeight = 1;
    engine::Sprite* m_frame = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_flash = nullptr;
    ZQSprite* m_closeButton = nullptr;
    std::vector<ZQSprite*> m_buttons;
    ClickHandler m_onClick;
};
