/*
 * Opens the dialogs, close-ups and photo view that lie over the title, the hub and the games,
 * touches them as a child would, and reads the results from the screen and from storage. The first
 * three tests follow medals and awards through unlocking, buying and earning, each starting from
 * values put into the defaults before launch. The last two press the back key over whatever is
 * open and require that it closes just that, costs no medals and leaves the screen in place. The
 * helpers find a dialog, wait for it, or build the check that a close-up is open.
 */
#include "core/router/Middle.h"
#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/scene/Label.h"
#include "engine/storage/UserDefaults.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/P002_Heal/P002_Heal.h"
#include "games/P003_Heal/P003_Heal.h"
#include "games/P004_Heal/P004_Heal.h"
#include "games/P005_Heal/P005_Heal.h"
#include "games/P006_Heal/P006_Heal.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/P009_Heal/P009_Heal.h"
#include "games/P010_Heal/P010_Heal.h"
#include "games/P011_Heal/P011_BoneCureLayer.h"
#include "games/P011_Heal/P011_Heal.h"
#include "games/P011_Heal/P011_Stomach.h"
#include "games/P012_Heal/P012_Heal.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "hub/dialogs/GameAchievement.h"
#include "hub/dialogs/GameGetLock.h"
#include "hub/dialogs/GameOrnament.h"
#include "hub/entities/MiniGame.h"
#include "hub/entities/Ornamental.h"
#include "hub/title/Welcome.h"
#include "play/runner/Play.h"
#include "play/runner/Players.h"
#include "services/ui/VDModalDialog.h"
#include "services/ui/VDSnapshotLayer.h"
#include "services/ui/VDToolbar.h"
#include "support/game/QuickGame.h"

#include <cctype>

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
    // Throws because a function that returns a reference cannot use the ASSERT macros, which
    // return without a value.
    if (!GameTest::runUntil(shown<Dialog>))
        throw std::runtime_error("the dialog did not open");
    GameTest::run(0.6f);
    return *shown<Dialog>();
}

Vec2 at(const ZQLayerJson& dialog, std::string_view name)
{
    return GameTest::centerOf(*dialog.find(name));
}

/// Whether a dialog whose content is the layout of that file is open in the page.
std::function<bool(PBase&)> dialogOf(std::string_view file)
{
    // The returned function keeps the view, not a copy of its text, so the name passed in must
    // outlive it; the table's literals do.
    return [file](PBase& page) {
        return findBelow<VDModalDialog>(page, [file](VDModalDialog& dialog) {
                   const auto* layout = dynamic_cast<const ZQLayerJson*>(dialog.getContent());
                   // A dialog told to close may still be in the page while it goes away; isShowing
                   // already counts it as closed.
                   return layout && layout->getJsonFileName() == file && dialog.isVisible() && dialog.isShowing();
               }) != nullptr;
    };
}

/// Whether that part of the page's layout shows.
std::function<bool(PBase&)> partOf(std::string_view name)
{
    return [name](PBase& page) {
        const Node* part = page.getLayout()->find(name);
        return part && part->isVisible();
    };
}

/// Whether the giraffe's close-up of that kind is open and not yet cured.
template <class CloseUp>
bool isGiraffeShowing(PBase& page)
{
    auto& giraffe = dynamic_cast<P011_Heal&>(page);
    const CloseUp* closeUp = nullptr;
    // Only the branch for the asked kind is compiled. With a plain if, both assignments would have
    // to fit the one pointer type, and they do not.
    if constexpr (std::is_same_v<CloseUp, P011_Stomach>)
        closeUp = giraffe.getStomach();
    else
        closeUp = giraffe.getBoneCureLayer();
    return closeUp && closeUp->getParent() && !closeUp->hasReported();
}

/// "back-key-the-lion-s-teeth" for "the lion's teeth".
std::string pictureName(std::string_view what)
{
    std::string name = "back-key-";
    for (const char letter : what)
        name += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '-';
    // The cast matters since isalnum is undefined for negative char values. Each other character
    // becomes its own dash, so the apostrophe in "lion's" gives "lion-s".
    return name;
}

/// What a fresh launch would read.
std::string onDisk(std::string_view key)
{
    // Builds a second store instead of asking userDefaults(), so a value that was set there but
    // not yet written cannot pass for saved.
    return UserDefaults().getString(key);
}

} // namespace

TEST_F(Play, Unlock)
{
    constexpr int kBurningTrees = 1014;
    // One medal, and a stored list holding a negative entry, which must be reported. The -4 must
    // not count as a payment: after one medal that entry reads 1, not -3.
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

    // A medal let go 210 left of the board's centre is not paid. Of the next two drops just one
    // can count, as there was a single medal to spend.
    dropAt(board - Vec2{210, 0});
    EXPECT_EQ(dialog->find<Label>("price")->getText(), "X 1");
    dropAt(board - Vec2{190, 0});
    dropAt(board);
    EXPECT_EQ(onDisk("miniMedalPay"), "0,1,0,0,0") << "there was only one medal to pay";
    EXPECT_EQ(onDisk("medalCount"), "0");
    saveScreen("unlock-one-paid");

    // A touch outside the dialog closes it if the finger stays put; sliding 6 points makes it a
    // drag, which leaves the dialog open.
    finger.drag({100, 100}, {106, 100});
    EXPECT_TRUE(dialog->isOpen());
    finger.tap({100, 100});
    run(1);
    ASSERT_FALSE(shown<GameGetLock>());

    GameConsole::shared()->setmedalCount(5);
    hub.tap(kBurningTrees);
    await<GameGetLock>();
    dropAt(board);
    // Dragged without the pause in dropAt, to read storage before the medal lands. Letting go
    // already settles it: 1 paid earlier plus 2 is 3, 5 medals less 2 is 3, and the tree is marked
    // unlocked. Quitting during the flight would lose none of this.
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
    // The short list is reported, yet its owned second entry must survive: the list saved later
    // has fifteen entries, with that 1 still in place.
    userDefaults().setString("ornament", "0,1");
    expectError("\"ornament\" cannot hold \"0,1\"");
    launchPastSplash();
    hub.enter();
    hub.startVisit(entity::kChest);
    GameOrnament* shop = &await<GameOrnament>();
    saveScreen("shop-opening");
    run(1.6f);
    saveScreen("shop-start");

    // Three touches that must not buy, in the order of the message below: a card already owned,
    // one out of sight, and one where the finger slid 3 points.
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
    // Tapped while the payment is still running: the shop must stay open until the purchase is
    // saved and its card has changed.
    finger.tap(at(*shop, "close"));
    run(1);
    saveScreen("shop-paying");
    // Paid for, its card shows it bought at once, while the shop is still open.
    ASSERT_TRUE(runUntil([&] { return onDisk("ornament") == "0,1,0,0,0,0,1,0,0,0,0,0,0,0,0"; }, 2));
    EXPECT_FALSE(shop->find("price_07")->isVisible());
    EXPECT_FALSE(shop->find("medal_07")->isVisible());
    const auto isBadge = [](const Ref<Node>& child) {
        const auto* sprite = dynamic_cast<const ZQSprite*>(child.get());
        return sprite && sprite->isVisible() && sprite->getSpriteFileName() == "store/store_10.png";
    };
    EXPECT_TRUE(std::ranges::any_of(shop->find("ornamentals07")->getChildren(), isBadge));
    ASSERT_TRUE(shown<GameOrnament>());
    saveScreen("shop-paid");
    await<GameAchievement>();
    EXPECT_EQ(onDisk("ornament"), "0,1,0,0,0,0,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(onDisk("medalCount"), "0");
    // Cards and ornaments count from 1, the saved list and this id from 0: card 07 is entry 6 and
    // ornament 5007.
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

    // The two awards come one after the other: entry 0 is marked while entry 9 still waits. At
    // this point the close button does not shut the panel, so the second award cannot be skipped.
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
    // Counts the requests made to the host, which records them instead of ending the program, so
    // the test can go on after one.
    const auto exits = [this] { return host.argumentsOf(HostAction::Exit).size(); };

    SCOPED_TRACE("the title's information");
    const Node& info = *findBelow<VDToolbar>(scene())->getItemByTag(Welcome::kInfoTag);
    run(2);
    finger.tap(centerOf(info));
    run(1);
    VDModalDialog& infoDialog = *findBelow<VDModalDialog>(waitFor<Welcome>());
    ASSERT_TRUE(infoDialog.isShowing());
    // This press is spent on closing the dialog; the next, with nothing open, asks the host to
    // exit. Hence 0, then 1.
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

    // From the hub the key goes back to the title and asks for no exit, so the count stays at the
    // 1 from before.
    pressBackKey();
    waitFor<Welcome>();
    EXPECT_EQ(exits(), 1);
}

// Every dialog, close-up and pop-up of the built screens, one a row: opened by touch, the back key closes it, the
// child's finished steps and the medals stay as they were, and the screen stays. A game's close-up then opens again as
// the game opens it, and once it is closed the back key leaves the game.
TEST_F(Play, TheBackKeyClosesEveryDialogCloseUpAndPopUpAndLosesNothing)
{
    // The page number selects both the game and the scripted player for it. isOpen is asked again
    // and again while that player works, so it must not change the page.
    struct CloseUpRow {
        const char* what;
        int page;
        std::function<bool(PBase&)> isOpen;
    };
    // Rows that share a page do not depend on each other: each begins its game afresh, and its
    // player carries on until that row's close-up opens.
    const CloseUpRow closeUps[] = {
        {"the lion's teeth", P001_Heal::kPage, dialogOf("game/json/P001_TeethJson.json")},
        {"the lion's cavity", P001_Heal::kPage, dialogOf("game/json/P001_ToothCavityJson.json")},
        {"the hippo's bugs", P002_Heal::kPage, partOf("s01")},
        {"the bear's bandage", P003_Heal::kPage, partOf("bandage0")},
        {"the bear's suture", P003_Heal::kPage, partOf("needle_small")},
        {"the squirrel's ear hole", P004_Heal::kPage, dialogOf(P004_Heal::kEarHoleLayout)},
        {"the monkey's plasters", P005_Heal::kPage, dialogOf(P005_Heal::kPicker)},
        {"the elephant's left nostril", P006_Heal::kPage, dialogOf("game/json/P006_HealSnotleft.json")},
        {"the elephant's right nostril", P006_Heal::kPage, dialogOf("game/json/P006_HealSnotright.json")},
        {"the panda's padlock", P008_Heal::kPage, dialogOf("game/json/P008_LockJson.json")},
        {"the panda's chain", P008_Heal::kPage, dialogOf("game/json/P008_ChainJson.json")},
        {"the panda's plasters", P008_Heal::kPage, dialogOf("game/json/P008_CutNurse.json")},
        {"the crocodile's hook", P009_Heal::kPage, dialogOf(P009_Heal::kCloseUpLayout)},
        {"the zebra's bones", P010_Heal::kPage, partOf("layer_xray")},
        {"the zebra's suture", P010_Heal::kPage, partOf("layer_suture")},
        {"the giraffe's vertebrae", P011_Heal::kPage, isGiraffeShowing<P011_BoneCureLayer>},
        {"the giraffe's stomach", P011_Heal::kPage, isGiraffeShowing<P011_Stomach>},
        {"the parrot's head", P012_Heal::kPage, dialogOf(P012_Heal::kHeadLayout)},
        {"the car's wiring", P013_FixCar::kPage, dialogOf("game/json/P013_LeadLines.json")},
    };
    const auto medals = [] { return userDefaults().getInt(progress::kMedalCount); };

    // A row that fails leaves the rest to run.
    const auto walkCloseUp = [&](const CloseUpRow& row) {
        SCOPED_TRACE(row.what);
        const std::unique_ptr<Player> player = knownPlayers().at(row.page)();
        PBase& page = begin(row.page, *player);
        const auto isOpen = [&] { return row.isOpen(page); };
        playUntil(*player, isOpen);
        run(1);
        ASSERT_TRUE(isOpen());
        // Taken with the close-up already open, so the comparison after the back key shows what
        // closing it cost, apart from what the player did before.
        const int finished = page.getFinishedSteps();
        const int medalsBefore = medals();

        pressBackKey();
        run(1.5f);
        saveScreen(pictureName(row.what));
        // Fatal, since everything after it plays on in this page.
        ASSERT_EQ(running(), &page);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(page.getFinishedSteps(), finished);
        EXPECT_EQ(medals(), medalsBefore);

        // The same player goes on from where it was, without a new start: the interrupted step
        // must still be on offer and able to open its close-up.
        playUntil(*player, isOpen);
        run(1);
        pressBackKey();
        run(1.5f);
        EXPECT_FALSE(isOpen()) << "opened again, it closes again";
        EXPECT_EQ(running(), &page);
        pressBackKey();
        waitFor<Middle>();
    };
    for (const CloseUpRow& row : closeUps)
        walkCloseUp(row);

    struct ScreenRow {
        const char* what;
        /// Opens it, and gives what tells that it is open.
        std::function<std::function<bool()>()> open;
    };
    constexpr int kBear = 1003;
    constexpr int kBurningTrees = 1014;
    const ScreenRow screens[] = {
        {"the title's information",
         [this] {
             run(2);
             finger.tap(centerOf(*findBelow<VDToolbar>(scene())->getItemByTag(Welcome::kInfoTag)));
             run(1);
             return [] { return findBelow<VDModalDialog>(waitFor<Welcome>())->isShowing(); };
         }},
        {"the achievements",
         [this] {
             hub.enter();
             hub.startVisit(entity::kSignboard);
             await<GameAchievement>();
             return [] { return shown<GameAchievement>() != nullptr; };
         }},
        {"the shop",
         [this] {
             hub.enter();
             hub.startVisit(entity::kChest);
             await<GameOrnament>();
             return [] { return shown<GameOrnament>() != nullptr; };
         }},
        {"the unlock dialog",
         [this] {
             hub.enter();
             hub.driveTo(kBurningTrees);
             hub.tap(kBurningTrees);
             await<GameGetLock>();
             return [] { return shown<GameGetLock>() != nullptr; };
         }},
        {"a game's photo",
         [this] {
             hub.enter();
             QuickGame::standInFor(kBear);
             hub.visit(kBear);
             tapIntroductionAway();
             tapMenuItem(PBase::kCameraTag);
             run(1);
             return [] { return findBelow<VDSnapshotLayer>(scene())->isVisible(); };
         }},
    };
    const auto walkScreen = [&](const ScreenRow& row) {
        SCOPED_TRACE(row.what);
        userDefaults().setInt(progress::kMedalCount, 1);
        // Written out before the restart, which reads storage anew; each row thus starts at the
        // title with one medal, whatever the row before left.
        userDefaults().flush();
        restart();
        waitFor<Welcome>();
        const auto isOpen = row.open();
        ASSERT_TRUE(isOpen());
        const Node* screen = running<Node>();
        // Exit requests are compared with the count before the press rather than with zero, so
        // earlier ones cannot disturb the result.
        const int exits = static_cast<int>(host.argumentsOf(HostAction::Exit).size());

        pressBackKey();
        run(1.5f);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(running<Node>(), screen);
        EXPECT_EQ(host.argumentsOf(HostAction::Exit).size(), exits);
        EXPECT_EQ(medals(), 1);
        EXPECT_FALSE(GameConsole::shared()->getIsAlreadyPopLayer());
    };
    for (const ScreenRow& row : screens)
        walkScreen(row);
}
