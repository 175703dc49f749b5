#pragma once

#include "core/world/Progress.h"
#include "hub/dialogs/HubDialog.h"

/// The play statistics, the twelve achievements that follow from them, and the panel that shows and awards those.
class GameAchievement : public HubDialog {
public:
    static constexpr int kCount = 12;
    static constexpr int kNone = -1;
    /// 1 for each achievement that has been awarded.
    static constexpr utils::CommaList kEarned = progress::kAchievementsEarned;
    static_assert(kEarned.length == kCount);

    // The statistics (Statistics.cpp).

    /// Counts a finished game, and congratulates on whatever that has reached.
    static GameAchievement* statisticalData(engine::Node* parent, int page, int medals);
    /// Stores the default of every statistic that is missing.
    static void initStatisticalData();
    /// `type` is the page less 1000, and `value` the medals won; for the shop, the index of the decoration.
    static void setStatisticalData(int type, int value);
    /// Records an event in the entry of that list with this number, counted from 1.
    static void setStatisticalDataByKey(const utils::CommaList& list, int number, int value);

    /// The first achievement that is reached but not yet awarded, or `kNone`.
    static int checkAchievement();
    static bool checkAchievementById(int index);
    /// How many of the list's entries are above 0.
    static int checkAchievementByKey(const utils::CommaList& list);
    static bool checkAchievement_bridge();
    static void updateAchievementDataByKey(int index) { kEarned.set(index, 1); }

    // The panel (GameAchievement.cpp).

    /// Opens on `parent`; with `newOnly`, only to congratulate, and otherwise it stays unattached. Null when the layout
    /// is damaged.
    static GameAchievement* create(engine::Node* parent, bool newOnly)
    {
        return engine::create<GameAchievement>(parent, newOnly);
    }
    using HubDialog::init;
    virtual bool init(engine::Node* parent, bool newOnly);

    /// While it congratulates, the panel takes no tap.
    bool isBusy() const { return m_current != kNone; }
    /// A node's position in the space of whatever the panel was opened on.
    engine::Vec2 getNodePosInJson(const engine::Node& node) const;

private:
    bool findNodes();
    void initPanelIcon();
    void initAchievement();
    void showEarned(int index);

    void onIconBtnClick(int index);
    static void QbombAction(ZQSprite& icon);
    void onCloseBtnClick();
    void onBackKey() override { onCloseBtnClick(); }

    void createAchievement();
    void congratulationsAction();
    void AchievementIntoSceneDone();
    void AchievementMovedDone();

    ZQLayer* m_panel = nullptr;
    ZQSprite* m_close = nullptr;
    std::array<ZQSprite*, kCount> m_icons{};
    ZQSprite* m_illustration = nullptr;
    ZQSprite* m_title = nullptr;

    ZQLayer* m_congratulation = nullptr;
    ZQSprite* m_bigIcon = nullptr;
    ZQSprite* m_caption = nullptr;
    ZQSkeletonAnimation* m_cheer = nullptr;

    int m_current = kNone;
    bool m_isFromHub = false;
};
