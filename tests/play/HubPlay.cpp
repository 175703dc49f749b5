#include "core/router/Middle.h"
#include "core/world/Progress.h"
#include "engine/scene/Label.h"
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

/// From left to right, so that the visits make one more circuit.
std::vector<int> patientsAndSites()
{
    std::map<float, int> byPlace;
    for (int id = entity::kFirstPatient; id < entity::kTent; ++id)
        byPlace[HubDriver::entity(id).getOffset().x] = id;
    std::vector<int> ids;
    for (const auto& [x, id] : byPlace)
        ids.push_back(id);
    return ids;
}

} // namespace

TEST_F(Play, Hub)
{
    for (int site = entity::kFirstSite; site < entity::kTent; ++site)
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
        hub.waitUntilHome();
        EXPECT_EQ(hub.car().getOffset(), parked);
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
