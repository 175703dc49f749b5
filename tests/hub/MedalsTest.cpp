/*
 * Checks that a won game adds its medal once, whenever the child leaves, and that the counter
 * displays the total. The tests play through the hub and compare two things: the number kept by
 * the console and the text of the home scene's label. The saved count outlives a restart, which is
 * what lets rounds build on each other.
 */
#include "engine/scene/Label.h"
#include "hub/HubTest.h"
#include "utils/ZQUtils.h"

#include <limits>

using namespace engine;

namespace {

using Medals = HubTest;

TEST_F(Medals, AreCreditedOnceWhereverTheChildTurnsBack)
{
    // Ever later points on the way home, from the scene in between to the end of the award;
    // leaving at each must give the same total.
    const std::function<void()> moments[] = {
        [] { waitFor<Middle>(); },
        [] { waitFor<MainScene>(); },
        [] { waitFor<MainScene>(), run(1); },
        [] { HubDriver::waitUntilHome(); },
    };
    start();
    int won = 0;
    for (const auto& reachMoment : moments) {
        // The increment inside the trace is what counts the rounds. The number also picks the
        // patient, so the rounds use entries 1 to 4 of the list and at() throws if there are fewer
        // than five.
        SCOPED_TRACE(++won);
        cure(roster::numbersOf({roster::Patient}).at(won));
        reachMoment();
        EXPECT_EQ(leaveAndComeBack().queryMedalLabel()->getText(), "x" + std::to_string(won));
        // Leaves time for a second, late credit to show itself before the count is read.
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

TEST_F(Medals, ACountThatCannotGrowStaysWhereItIs)
{
    // One more medal would overflow the int, so both the label and the stored count must keep the
    // largest value.
    console().setmedalCount(std::numeric_limits<int>::max());
    start();
    cure(kBear);
    EXPECT_EQ(HubDriver::waitUntilHome().queryMedalLabel()->getText(), "x2147483647");
    EXPECT_EQ(console().getmedalCount(), std::numeric_limits<int>::max());
}

TEST_F(Medals, TheCounterShowsEveryFigureOnItsPlate)
{
    const Rect screen = Rect::from(director().getVisibleOrigin(), director().getVisibleSize());
    launch();
    for (const int count : {0, 999, 1000, 123456, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(count);
        console().setmedalCount(count);
        // The home scene is built anew for each count, so the plate is measured as laid out for
        // that number.
        restart();
        const MainScene& home = enterFromSplash();
        const Label& label = *home.queryMedalLabel();
        const Rect text = ZQUtils::calculateAABBInWorld(&label);
        const Rect plate = ZQUtils::calculateAABBInWorld(findBelow<ZQSprite>(label));
        const Rect icon = ZQUtils::calculateAABBInWorld(findBelow<ZQSprite>(
            home, [](const ZQSprite& sprite) { return sprite.getSpriteFileName() == "game/commond/xunzhang.png"; }));
        EXPECT_EQ(label.getText(), "x" + std::to_string(count));
        EXPECT_LE(plate.x, text.x);
        EXPECT_LE(text.right(), plate.right());
        EXPECT_LE(plate.right(), screen.right());
        EXPECT_LE(icon.center().x, plate.x) << "the icon stays on the left of the figures";
        EXPECT_GE(icon.x, screen.x);
    }
}

} // namespace
