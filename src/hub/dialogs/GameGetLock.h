#pragma once

#include "hub/dialogs/HubDialog.h"

class MiniGame;

/// The pop-up in which the child drags three medals onto a board to open a locked site. A tap beside the board closes
/// it, and what was paid stays paid.
class GameGetLock : public HubDialog {
public:
    /// Opens on `parent`, while the hub is running. Null when the layout is damaged or the map has no such site.
    static GameGetLock* create(engine::Node* parent, int siteId) { return engine::create<GameGetLock>(parent, siteId); }
    using HubDialog::init;
    virtual bool init(engine::Node* parent, int siteId);

protected:
    void onEnterTransitionDidFinish() override;

private:
    static constexpr int kPrice = 3;

    MiniGame* getCurrentMiniGame() const;
    bool findNodes();
    void initTouchLayer();
    void initEntity();
    int siteIndex() const;
    int getMedalPay() const;
    bool canPay() const { return m_medalsPaid < kPrice && m_medalCount > 0; }
    void showMedalCount(int count);
    void restoreMedalCount() { showMedalCount(m_medalCount); }
    void tipsAction();

    void onMedalTouchAble(const engine::Touch& touch);
    bool onMedalWillMoveTo() const { return canPay() && m_isDragging; }
    void onMedalTouchEnd();
    void updateDataByKey();
    void onMovedDone();
    void offerMedal();

    void onThisTouchAble(const engine::Touch& touch);
    bool onThisWillMoveTo(ZQTouchEvent& drag);
    void onThisTouchEnd();
    /// As a tap beside the board does.
    void onBackKey() override;
    void closeUnfinished();
    void returnToHub();

    int m_siteId = 0;
    MiniGame* m_site = nullptr;
    int m_medalsPaid = 0; ///< Those that have landed.
    int m_medalCount = 0;

    ZQLayer* m_touchLayer = nullptr;
    ZQSprite* m_board = nullptr;
    ZQSprite* m_hand = nullptr;
    ZQSprite* m_token = nullptr;
    engine::Label* m_countLabel = nullptr;
    std::array<ZQSprite*, kPrice> m_slots{};

    bool m_isHintOver = false;
    bool m_isDragging = false;
    bool m_isOutsideTap = false;
};
