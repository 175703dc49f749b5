#include "engine/scene/Label.h"
#include "hub/HubTest.h"

using namespace engine;

namespace {

using Medals = HubTest;

TEST_F(Medals, AreCreditedOnceWhereverTheChildTurnsBack)
{
    const std::function<void()> moments[] = {
        [] { waitFor<Middle>(); },
        [] { waitFor<MainScene>(); },
        [] { waitFor<MainScene>(), run(1); },
        [] { HubDriver::waitUntilHome(); },
    };
    start();
    int won = 0;
    for (const auto& reachMoment : moments) {
        SCOPED_TRACE(++won);
        cure(entity::kFirstPatient + won);
        reachMoment();
        EXPECT_EQ(leaveAndComeBack().queryMedalLabel()->getText(), "x" + std::to_string(won));
        run(5);
        EXPECT_EQ(console().getmedalCount(), won);
        // Each round starts from a fresh launch, on the medals saved so far.
        restart();
        enterFromSplash();
    }
}

TEST_F(Medals, TheAwardTakesNoTouchAndAnAbandonedGameEarnsNone)
{
    start();
    cure(kBear);
    waitFor<MainScene>();
    finger.down({1200, 300});
    EXPECT_FALSE(console().queryControlTouch().touching);
    finger.up();
    hub.waitUntilHome();

    openPage(kBear);
    pressBackKey();
    EXPECT_FALSE(waitFor<MainScene>().isAwardingMedals());
    EXPECT_EQ(console().getmedalCount(), 1);
}

} // namespace
