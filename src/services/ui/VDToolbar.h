#pragma once

#include "engine/scene/Menu.h"
#include "framework/touch/ZQLayer.h"
#include "framework/touch/ZQSprite.h"

/// A screen's corner buttons, which all report their clicks to one handler. Two tags mean something by themselves: the
/// music switch, and the item that the device's back key presses.
class VDToolbar : public ZQLayer {
public:
    using ClickHandler = std::function<void(engine::Node* item)>;

    static constexpr int kMenuTag = 3100;
    static constexpr int kMainItemTag = 3101;
    static constexpr int kMusicTag = 3102;
    static constexpr int kBackKeyTag = 3103;

    struct ImageItem {
        std::string_view image;
        std::string_view selectedImage;
        std::string_view disabledImage;
        engine::Vec2 position;
        int tag = kNoTag;
        float scale = 1;
        int zOrder = 0;
    };

    struct SpriteItem {
        std::string_view image;
        engine::Vec2 position;
        int tag = kNoTag;
        float scale = 1;
        std::string_view pressedSuffix;
        std::string_view pressedFileName;
        int zOrder = 0;
        int touchPriority = 0;
    };

    static VDToolbar* create(ClickHandler onClick) { return engine::create<VDToolbar>(std::move(onClick)); }
    static VDToolbar* toolbar(ClickHandler onClick) { return create(std::move(onClick)); }
    using ZQLayer::init;
    virtual bool init(ClickHandler onClick);

    // The toolbar owns the items that it adds.
    engine::MenuItem* addMenuItem(const ImageItem& item);
    static engine::MenuItem* createMenuItem(const ImageItem& item, engine::MenuItem::Handler onClick);
    ZQSprite* addSpriteMenuItem(const SpriteItem& item);
    /// Adds the unseen item that the back key presses.
    void addBackKeyItem();
    /// Null when there is none.
    engine::Node* getItemByTag(int tag) const;

    void setMusicButtonFile(std::string_view onImage, std::string_view offImage);
    /// Shows on the music switch whether the music is on.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    virtual void onMenuClick(engine::Node* item);
    void keyBackClicked() override;
    void keyMenuClicked() override;

protected:
    void onEnter() override;
    void report(engine::Node* item) const;

private:
    engine::Menu* m_menu = nullptr;
    ClickHandler m_onClick;
    std::string m_musicOnImage;
    std::string m_musicOffImage;
};
