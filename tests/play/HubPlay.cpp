#include "core/router/Middle.h"
#include "core/world/Progress.h"
#include "engine/scene/Label.h"
#include "hub/dialogs/GameAchievement.h"
#include "hub/dialogs/GameOrnament.h"
#include "hub/entities/Avatar.h"
#include "hub/entities/Creature.h"
#include "play/runner/Play.h"
#include "support/game/QuickGame.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kLion = 1001;

void driveAround(HubDriver& hub, std::string_view name)
{
    constexpr int kPictures = 4;
    const float start = hub.car().getOffset().x;
    for (int leg = 1; leg <= kPictures; ++leg) {
        GameTest::saveScreen(fmt::format("hub-{}-{}", name, leg));
        hub.driveBy(start + kMapSize.width * leg / kPictures - hub.car().getOffset().x);
    }
    EXPECT_GE(hub.car().getOffset().x, start + kMapSize.width);
}

/// Patients by whom the car parks below the road and above it: the zebra, the giraffe and the parrot.
constexpr std::array kBelowAndAboveTheRoad{1010, 1011, 1012};
/// Where a child's finger lands on a button, from its middle.
constexpr Vec2 kOffCentre{6, -5};

/// Waits until the forest is back after a visit; where its car first stood.
std::optional<Vec2> comeHome(HubDriver& hub)
{
    std::optional<Vec2> restored;
    GameTest::setAfterStep([&] {
        if (const auto* car = GameConsole::shared()->queryAvatar<Avatar>(); car && !restored)
            restored = car->getOffset();
    });
    hub.waitUntilHome();
    GameTest::setAfterStep(nullptr);
    return restored;
}

/// The car drives from where it parked straight back onto the road, and stops there.
void expectBackOnTheRoad(HubDriver& hub, Vec2 parked)
{
    Avatar& car = hub.car();
    EXPECT_TRUE(GameTest::runUntil([&] { return car.getState() == kAvatarState::Idle && !car.isNeedMove(); }, 5));
    EXPECT_EQ(car.getOffset().x, parked.x);
    EXPECT_NEAR(car.getOffset().y, Avatar::kRoadY, 1);
    EXPECT_EQ(hub.scene().queryStage(), stage::kRoam);
}

/// From left to right, so that the visits make one more circuit.
std::vector<int> patientsAndSites()
{
    std::map<float, int> byPlace;
    for (const int id : roster::numbersOf({roster::Patient, roster::Site}))
        byPlace[HubDriver::entity(id).getOffset().x] = id;
    std::vector<int> ids;
    for (const auto& [x, id] : byPlace)
        ids.push_back(id);
    return ids;
}

} // namespace

TEST_F(Play, Hub)
{
    for (const int site : roster::numbersOf({roster::Site}))
        hub.unlockSite(site);
    launchPastSplash();
    // Without its game a visit leads straight back.
    SceneTable::shared().games.clear();
    hub.enter();
    run(2);
    driveAround(hub, "bare");

    const std::vector<int> ids = patientsAndSites();
    ASSERT_EQ(ids.size(), 17u);
    for (const int id : ids) {
        SCOPED_TRACE(id);
        hub.startVisit(id);
        run(0.5f);
        saveScreen(fmt::format("hub-visit-{}", id));
        const Vec2 parked = hub.car().getOffset();
        waitFor<Middle>();
        EXPECT_EQ(GameConsole::shared()->getGameNo(), id);
        const std::optional<Vec2> restored = comeHome(hub);
        EXPECT_EQ(restored, parked);
        expectBackOnTheRoad(hub, parked);
        if (std::ranges::find(kBelowAndAboveTheRoad, id) != kBelowAndAboveTheRoad.end())
            saveScreen(fmt::format("hub-back-{}", id));
    }
    // The tent, and the visits that open a panel over the forest.
    const auto closeShop = [&] {
        ASSERT_TRUE(runUntil([] { return findBelow<GameOrnament>(scene()) != nullptr; }));
        run(0.6f); // It eases in.
        finger.tap(centerOf(*findBelow<GameOrnament>(scene())->find("close")) + kOffCentre);
    };
    const auto closeAchievements = [&] {
        ASSERT_TRUE(runUntil([] { return findBelow<GameAchievement>(scene()) != nullptr; }));
        run(0.6f); // It eases in.
        hub.closeAchievements();
    };
    for (const auto& [id, close] : std::vector<std::pair<int, std::function<void()>>>{
             {entity::kTent, nullptr}, {entity::kChest, closeShop}, {entity::kSignboard, closeAchievements}}) {
        SCOPED_TRACE(id);
        hub.startVisit(id);
        run(0.5f);
        const Vec2 parked = hub.car().getOffset();
        if (close) {
            close();
        } else {
            waitFor<Middle>();
            comeHome(hub);
        }
        expectBackOnTheRoad(hub, parked);
    }

    QuickGame::standInFor(kLion);
    hub.visit(kLion);
    tapIntroductionAway();
    finger.tap({700, 400});
    const Label& counter = *waitFor<MainScene>().queryMedalLabel();
    run(1.2f);
    saveScreen("hub-award");
    EXPECT_EQ(counter.getText(), "x0");
    hub.waitUntilHome();
    EXPECT_EQ(counter.getText(), "x1");
    EXPECT_EQ(hub.entity<Creature>(kLion).getState(), kCreatureState::Cured);
    saveScreen("hub-cured");

    utils::setDataByKey(progress::kDecorationsBought.key, std::vector(progress::kDecorationsBought.length, 1));
    restart();
    run(3.1f);
    EXPECT_EQ(hub.enter().queryMedalLabel()->getText(), "x1");
    run(2);
    driveAround(hub, "decorated");
}
