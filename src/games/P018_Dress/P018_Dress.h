#pragma once

#include "core/page/PBase.h"

/// The dressing tent: the child dresses the nurse and takes her photo. It has no steps and no medal, and brings its own
/// buttons in place of the page's menu.
class P018_Dress : public PBase {
public:
    static constexpr int kPage = 1018;

    /// A tab's tag, and the user tag of its items.
    enum Category { kMask = 1, kEarrings, kHat, kScarf, kBackground };
    static constexpr int kCategories = 5;
    static constexpr int kItemsInBar = 5;

    bool init() override;
    void keyBackClicked() override;

protected:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    struct DressKey {
        std::string_view name;
        std::string_view slot; ///< On the nurse's skeleton.
    };
    struct Tab {
        ZQSprite* button = nullptr;
        ZQSprite* background = nullptr;
    };

    /// By category.
    static constexpr DressKey dressKeys[] = {
        {}, {"mask", "kouzhao"}, {"earrings", "erhuan"}, {"hat", "maozi"}, {"scarf", "weijin"}, {"background", ""}};

    // The screen (P018_Dress.cpp).

    bool initSceneWithJson(const std::string& file);
    bool fetchParts();
    void initTopButton();
    void pinToCorner(ZQSprite* button, float below);
    void initDressModel();
    void checkAdsVisible();
    void onSceneClick();
    void onBackClick();

    // The tabs and the bar of items (Bar.cpp).

    void initBarLayer();
    void initButtons();
    void onClickButton(const engine::Node* tab);
    void showButtonClickEffect(const engine::Node* pressed);
    /// Without a tab, the masks.
    void loadItemSpriteTexture(const engine::Node* tab = nullptr);
    ZQSprite* createItem(const std::string& picture, int category);

    // Putting things on. An item stays in the bar, and a copy of it travels (Wearing.cpp).

    void onItemTouchAble() {}
    void onItemClick(ZQSprite* item);
    bool onItemWillMoveTo(ZQSprite* item, const ZQTouchEvent& event);
    void onItemMoveEnded(ZQSprite* item);
    void onWearSingle(ZQSprite* item);
    ZQSprite* addCopy(const ZQSprite& item, int zOrder);
    bool isWorn(const ZQSprite& item) const;
    /// In the screen's space.
    engine::Vec2 placeOnNurse(int category) const;

    // The photo (Camera.cpp).

    void initSnapshotLayer();
    void onCameraClick();
    void screenShot(std::string_view picture = {});
    void onPhotoButtonClick(const engine::Node* button);
    void setPosing(bool posing);

    std::array<Tab, kCategories> m_tabs;
    std::array<ZQSprite*, kItemsInBar> m_itemPlaces{};
    std::vector<engine::Ref<ZQSprite>> m_items;
    engine::Node* m_barLayer = nullptr;
    engine::Node* m_dressLayer = nullptr;
    ZQSprite* m_frame = nullptr;
    ZQLayer* m_frameArea = nullptr;
    ZQSprite* m_frameBackground = nullptr;
    engine::Node* m_modelPlace = nullptr;
    DressModel* m_model = nullptr;
    ZQSprite* m_back = nullptr;
    ZQSprite* m_camera = nullptr;
    bool m_buttonsAreBelowBanner = false;
};
