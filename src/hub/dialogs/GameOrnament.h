#pragma once

#include "hub/dialogs/HubDialog.h"

#include <optional>

/// The shop, in which medals buy the map's decorations. It closes after one purchase, which the hub then shows.
class GameOrnament : public HubDialog {
public:
    /// Opens on `parent`. Null when the layout is damaged.
    static GameOrnament* create(engine::Node* parent) { return engine::create<GameOrnament>(parent); }
    /// The medals that the decoration of that index costs.
    static int priceOf(int index);
    using HubDialog::init;
    virtual bool init(engine::Node* parent);

protected:
    void onEnterTransitionDidFinish() override;

private:
    struct Item {
        ZQLayer* layer;
        ZQSprite* icon;
        ZQSprite* medal;
        engine::Label* price;
    };

    bool findNodes();
    void initModelCount();
    void initOrnamentStatus();
    void initSrollBar();
    void initItem(int index);
    static void changeLayerToGray(const Item& item);
    /// The badge in place of the price.
    static void showBought(const Item& item);

    void onOrnamentTouchable(int index, const engine::Touch& touch);
    bool onOrnamentWillMoveTo(ZQTouchEvent& drag);
    void onOrnamentTouchEnd(int index);
    void scheduleMedalRoll();
    void flyMedal();
    void medalMoveDone();
    void updateOrnamentDataByKey(int index);
    void onCloseBtnClick();
    void onBackKey() override { onCloseBtnClick(); }
    engine::Vec2 getNodePosInThis(const engine::Node& node) const { return getNodePosInNode(node, *this); }

    ZQSprite* m_close = nullptr;
    engine::Label* m_countLabel = nullptr;
    ZQLayer* m_shelf = nullptr;
    ZQLayer* m_window = nullptr; ///< Its box, in the shelf's space, is what is seen of the list.
    ZQSprite* m_flyingMedal = nullptr;
    std::vector<Item> m_items;
    ZQScrollLayer* m_list = nullptr;

    int m_medalCount = 0;
    int m_shownCount = 0;
    std::vector<int> m_bought;
    std::optional<int> m_buying;
    bool m_isTap = false;
};
