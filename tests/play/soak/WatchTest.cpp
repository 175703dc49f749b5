/*
 * Plays short stretches of the game under a live Watch and collects the failures it raises as
 * text, so that an expected fault does not fail the test. Each test first brings the game to a
 * starting point, then constructs the Watch, then changes medals, loops or scenes inside
 * faultsDuring. The watch looks after a step of the game, so the step or run that follows a change
 * has to be inside the same call.
 */
#include "play/soak/Watch.h"
#include "core/world/Progress.h"
#include "engine/audio/Audio.h"
#include "engine/storage/UserDefaults.h"
#include "support/game/HubDriver.h"
#include "support/game/QuickGame.h"

#include <gtest/gtest-spi.h>

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr int kLion = 1001;
constexpr std::string_view kLoop = "sound/forest.mp3";

class WatchTest : public GameTest {
protected:
    /// The failures that the watch reports while `play` runs.
    template <class Play>
    static std::vector<std::string> faultsDuring(Play play)
    {
        // The reporter takes over this thread's failures while it lives and hands reporting back
        // in its destructor. The inner braces end that before the messages are read; failures
        // raised on another thread are not collected.
        testing::TestPartResultArray faults;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &faults);
            play();
        }
        std::vector<std::string> messages;
        for (int index = 0; index < faults.size(); ++index)
            messages.emplace_back(faults.GetTestPartResult(index).message());
        return messages;
    }

    HubDriver hub{finger};
};

} // namespace

TEST_F(WatchTest, AWonGameAndAPurchaseMoveNoMedalsWithoutCause)
{
    launchPastSplash();
    QuickGame::standInFor(kLion);
    hub.enter();
    const Watch watch;
    const std::vector<std::string> faults = faultsDuring([&] {
        hub.visit(kLion);
        tapIntroductionAway();
        finger.tap({700, 400});
        hub.waitUntilHome();
        // Paying for a site moves a medal from the count to the site in one go.
        userDefaults().setInt(progress::kMedalCount, 0);
        // Both halves of the purchase come before the one step. A step between them would show the
        // watch a medal gone with nothing bought for it.
        progress::kSiteMedalsPaid.set(0, progress::kSiteMedalsPaid.at(0) + 1);
        step();
    });
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_EQ(userDefaults().getInt(progress::kMedalCount), 0);
    // The ledger adds what is held to what has been paid: 0 in the count and 1 in the site make 1,
    // the medal of the won game.
    EXPECT_EQ(Watch::ledger(), 1);
}

TEST_F(WatchTest, MedalsFromNowhereOrLostAreFaults)
{
    launchPastSplash();
    hub.enter();
    // The five medals of the first round stay saved, so the second has a count from which one can
    // be taken.
    for (const int medals : {5, -1}) {
        SCOPED_TRACE(medals);
        const Watch watch;
        const std::vector<std::string> faults = faultsDuring([&] {
            userDefaults().setInt(progress::kMedalCount, userDefaults().getInt(progress::kMedalCount) + medals);
            step();
        });
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_THAT(faults[0], HasSubstr(medals > 0 ? "5 medals came without a game won" : "1 medals were lost"));
    }
}

TEST_F(WatchTest, ALoopMayNotOutliveItsScene)
{
    launch();
    // The stopped round has to come first: it leaves a plain engine::Scene running, and that is
    // the scene which the second round's message names as the loop's owner.
    for (const bool isStopped : {true, false}) {
        SCOPED_TRACE(isStopped);
        const Watch watch;
        const std::vector<std::string> faults = faultsDuring([&] {
            const EffectId loop = audio().playEffect(kLoop, true);
            step();
            if (isStopped)
                audio().stopEffect(loop);
            director().replaceScene(Scene::create());
            step(2);
        });
        if (isStopped) {
            EXPECT_THAT(faults, testing::IsEmpty());
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_THAT(faults[0], AllOf(HasSubstr("the loop sound/forest.mp3 of engine::Scene, started at"),
                                         HasSubstr("still sounds in engine::Scene")));
        }
    }
}

namespace {

/// A game that has lost its introduction on the way in.
class SilentGame : public QuickGame {
public:
    void onEnterTransitionDidFinish() override
    {
        // The base class goes first, so that whatever it adds on entering is there to be searched.
        // If no layout has that file name, the search gives null and nothing is removed.
        QuickGame::onEnterTransitionDidFinish();
        if (ZQLayerJson* talk = findBelow<ZQLayerJson>(*this, [](ZQLayerJson& layout) {
                return layout.getJsonFileName() == "game/json/MiniGameTalking.json";
            }))
            talk->removeFromParent();
    }
};

} // namespace

TEST_F(WatchTest, AVisitThatStallsAndAGameWithoutItsIntroductionAreFaults)
{
    launchPastSplash();
    SceneTable::shared().games[kLion] = sceneOf<SilentGame>;
    hub.enter();
    const auto watched = [](const std::function<void()>& play) {
        const Watch watch;
        return faultsDuring(play);
    };
    EXPECT_THAT(watched([&] {
                    hub.visit(kLion);
                    run(0.5f);
                }),
                testing::ElementsAre(HasSubstr("page 1001 started without its introduction")));

    pressBackKey();
    hub.waitUntilHome();
    // Zooming in from the roaming stage leads nowhere: the car has stopped beside the lion for good.
    GameConsole::shared()->setCurrentGameInstance(hub.entity(kLion).getInstanceID());
    hub.scene().setNextStage(stage::kZoomIn);
    EXPECT_THAT(watched([&] { run(Watch::kVisitSeconds + 1); }),
                testing::ElementsAre(HasSubstr("the visit to 1001 has not reached its game")));
}
