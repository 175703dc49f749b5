#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "hub/dialogs/GameAchievement.h"
#include "hub/dialogs/GameGetLock.h"
#include "hub/dialogs/GameOrnament.h"
#include "hub/entities/MiniGame.h"
#include "hub/entities/Ornamental.h"
#include "hub/title/Welcome.h"
#include "play/runner/Play.h"
#include "services/ui/VDModalDialog.h"
#include "services/ui/VDSnapshotLayer.h"
#include "services/ui/VDToolbar.h"
#include "support/game/QuickGame.h"

using namespace engine;

namespace {

template <class Dialog>
Dialog* shown()
{
    return findBelow<Dialog>(GameTest::scene());
}

/// Waits until it has eased in.
template <class Dialog>
Dialog& await()
{
    if (!GameTest::runUntil(shown<Dialog>))
        throw std::runtime_error("the dialog did not open");
    GameTest::run(0.6f);
    return *shown<Dialog>();
}

Vec2 at(const ZQLayerJson& dialog, std::string_view name)
{
    return GameTest::centerOf(*dialog.find(name));
}

/// What a fresh launch would read.
std::string onDisk(std::string_view key)
{
    return UserDefaults().getString(key);
}

} // namespace

TEST_F(Play, Unlock)
{
    constexpr int kBurningTrees = 1014;
    userDefaults().setInt(progress::kMedalCount, 1);
    userDefaults().setString("miniMedalPay", "0,-4");
    expectError("\"miniMedalPay\" cannot hold \"0,-4\"");
    launchPastSplash();
    hub.enter();
    hub.driveTo(kBurningTrees);
    hub.tap(kBurningTrees);
    GameGetLock* dialog = &await<GameGetLock>();
    const Vec2 pile = at(*dialog, "medal");
    const Vec2 board = at(*dialog, "bg");
    const auto dropAt = [&](Vec2 point) {
        finger.drag(pile, point);
        run(0.4f);
    };
    run(1.9f);
    saveScreen("unlock-hint");

    dropAt(board - Vec2{210, 0});
    EXPECT_EQ(dialog->find<Label>("price")->getText(), "X 1");
    dropAt(board - Vec2{190, 0});
    dropAt(board);
    EXPECT_EQ(onDisk("miniMedalPay"), "0,1,0,0,0") << "there was only one medal to pay";
    EXPECT_EQ(onDisk("medalCount"), "0");
    saveScreen("unlock-one-paid");

    finger.drag({100, 100}, {106, 100});
    EXPECT_TRUE(dialog->isOpen());
    finger.tap({100, 100});
    run(1);
    ASSERT_FALSE(shown<GameGetLock>());

    GameConsole::shared()->setmedalCount(5);
    hub.tap(kBurningTrees);
    await<GameGetLock>();
    dropAt(board);
    finger.drag(pile, board);
    // The last medal is still in the air.
    EXPECT_EQ(onDisk("miniMedalPay"), "0,3,0,0,0");
    EXPECT_EQ(onDisk("miniUnlock"), "0,1,0,0,0");
    EXPECT_EQ(onDisk("medalCount"), "3");
    run(1.5f);
    EXPECT_FALSE(shown<GameGetLock>());
    EXPECT_EQ(hub.entity<MiniGame>(kBurningTrees).getState(), kMiniGameState::Open);
    EXPECT_FALSE(GameConsole::shared()->getIsAlreadyPopLayer());
    saveScreen("unlock-open");
}

TEST_F(Play, Shop)
{
    userDefaults().setInt(progress::kMedalCount, 15);
    userDefaults().setString("ornament", "0,1");
    expectError("\"ornament\" cannot hold \"0,1\"");
    launchPastSplash();
    hub.enter();
    hub.startVisit(entity::kChest);
    GameOrnament* shop = &await<GameOrnament>();
    saveScreen("shop-opening");
    run(1.6f);
    saveScreen("shop-start");

    finger.tap(at(*shop, "icon_02"));
    finger.tap(at(*shop, "icon_06") + Vec2{50, 0});
    finger.drag(at(*shop, "icon_01"), at(*shop, "icon_01") + Vec2{0, 3});
    run(0.5f);
    EXPECT_EQ(shop->find<Label>("modelcount")->getText(), "15") << "owned, out of sight, and no tap";

    finger.drag({1100, 400}, {400, 400});
    run(1);
    finger.tap(at(*shop, "icon_08"));
    EXPECT_TRUE(isSounding("P019:P019_nurse2"));
    saveScreen("shop-too-dear");

    finger.tap(at(*shop, "icon_07"));
    finger.tap(at(*shop, "close"));
    run(1);
    saveScreen("shop-paying");
    await<GameAchievement>();
    EXPECT_EQ(onDisk("ornament"), "0,1,0,0,0,0,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(onDisk("medalCount"), "0");
    EXPECT_EQ(onDisk("currentBuyId"), "6");
    EXPECT_EQ(hub.entity<Ornamental>(5007).getState(), kOrnamentalState::Bought);
    hub.closeAchievements();
    EXPECT_EQ(onDisk("achievementComplete"), "0,0,0,0,0,0,0,1,0,0,0,0");
    saveScreen("shop-bought");

    hub.startVisit(entity::kChest);
    finger.tap(at(await<GameOrnament>(), "close"));
    run(1);
    EXPECT_FALSE(shown<GameOrnament>());
    EXPECT_EQ(hub.scene().queryStage(), stage::kRoam);
}

TEST_F(Play, Achievements)
{
    constexpr int kLion = 1001;
    userDefaults().setInt(progress::kMedalCount, 1000);
    launchPastSplash();
    hub.enter();
    QuickGame::standInFor(kLion);
    hub.visit(kLion);
    tapIntroductionAway();
    finger.tap({700, 400});
    waitFor<MainScene>();
    GameAchievement* panel = &await<GameAchievement>();
    run(1.8f);
    saveScreen("achievements-first");

    ASSERT_TRUE(runUntil([] { return GameAchievement::kEarned.at(0) == 1; }));
    EXPECT_EQ(GameAchievement::kEarned.at(9), 0);
    finger.tap(at(*panel, "close"));
    EXPECT_TRUE(panel->isOpen());
    run(2.3f);
    saveScreen("achievements-second");
    hub.closeAchievements();
    EXPECT_EQ(onDisk("achievementComplete"), "1,0,0,0,0,0,0,0,0,1,0,0");

    hub.startVisit(entity::kSignboard);
    panel = &await<GameAchievement>();
    saveScreen("achievements-panel");
    EXPECT_FALSE(panel->find("font")->isVisible());
    finger.tap(at(*panel, "icon_03"));
    run(0.2f);
    EXPECT_EQ(panel->find<ZQSprite>("font")->getSpriteFileName(), "game/achievement/illustration/3.png");
    EXPECT_GT(panel->find("icon_03")->getScale(), 1.1f);
    saveScreen("achievements-picked");
    hub.closeAchievements();
    EXPECT_EQ(hub.scene().queryStage(), stage::kRoam);
}

TEST_F(Play, TheBackKeyClosesAnOpenDialogFirstAndOnlyThenDoesWhatTheScreensBackDoes)
{
    constexpr int kBear = 1003;
    constexpr int kBurningTrees = 1014;
    userDefaults().setInt(progress::kMedalCount, 1);
    launchPastSplash();
    const auto exits = [this] { return host.argumentsOf(HostAction::Exit).size(); };

    SCOPED_TRACE("the title's information");
    const Node& info = *findBelow<VDToolbar>(scene())->getItemByTag(Welcome::kInfoTag);
    run(2);
    finger.tap(centerOf(info));
    run(1);
    VDModalDialog& infoDialog = *findBelow<VDModalDialog>(waitFor<Welcome>());
    ASSERT_TRUE(infoDialog.isShowing());
    pressBackKey();
    EXPECT_FALSE(infoDialog.isShowing());
    EXPECT_TRUE(isSounding("general:close"));
    EXPECT_EQ(exits(), 0);
    run(1);
    pressBackKey();
    EXPECT_EQ(exits(), 1);

    hub.enter();
    const std::function<void()> openers[] = {
        [this] { hub.startVisit(entity::kSignboard), await<GameAchievement>(); },
        [this] { hub.startVisit(entity::kChest), await<GameOrnament>(); },
        [this] { hub.driveTo(kBurningTrees), hub.tap(kBurningTrees), await<GameGetLock>(); },
    };
    for (const auto& open : openers) {
        SCOPED_TRACE(&open - openers);
        open();
        pressBackKey();
        run(1.5f);
        EXPECT_FALSE(shown<HubDialog>());
        EXPECT_EQ(running(), &hub.scene());
        EXPECT_EQ(hub.scene().queryStage(), stage::kRoam);
        EXPECT_FALSE(GameConsole::shared()->getIsAlreadyPopLayer());
    }
    EXPECT_EQ(GameConsole::shared()->getmedalCount(), 1);

    SCOPED_TRACE("a photo");
    QuickGame::standInFor(kBear);
    PBase& game = hub.visit(kBear);
    tapIntroductionAway();
    tapMenuItem(PBase::kCameraTag);
    run(1);
    const VDSnapshotLayer& photo = *findBelow<VDSnapshotLayer>(game);
    ASSERT_TRUE(photo.isVisible());
    pressBackKey();
    EXPECT_FALSE(photo.isVisible());
    run(1);
    EXPECT_EQ(running(), &game);
    pressBackKey();
    hub.waitUntilHome();

    pressBackKey();
    waitFor<Welcome>();
    EXPECT_EQ(exits(), 1);
}
