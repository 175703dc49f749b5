/*
 * Checks the lion's page at its limits: how long a swipe opens the mouth, what pulls the tooth,
 * and what happens when a close-up is closed or a tool let go at a bad moment. The fixture begins
 * the page before each test body runs, so the tests start from a fresh page and share its helpers
 * for the tray and the close-ups. They mostly let the player bring the page to a state and then
 * act by hand.
 */
#include "play/players/LionPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace lion;

namespace {

class Lion : public Play {
public:
    Lion() : page(begin(P001_Heal::kPage, player)) {}

    // Allows a distance under 1 from the saved place, so a tool that has flown home need not match
    // it to the last digit.
    bool isInTray(std::string_view tool) const
    {
        return distance(player.part(tool).getPosition(), player.part(tool).getSavedPosition()) < 1;
    }
    // Runs 0.6 seconds after the close-up appears before handing it out, so that callers do not
    // tap it the moment it opens. It then has to be open still, as it is looked up again.
    ZQLayerJson& playUntilOpen(std::string_view file)
    {
        playUntil(player, [&] { return player.closeUp(file); });
        run(0.6f);
        return *player.closeUp(file);
    }

    // Must stay declared before page: members are initialised in this order, and begin takes the
    // player to make the page.
    LionPlayer player;
    PBase& page;
};

} // namespace

TEST_F(Lion, OpensOnlyForALongSwipeUpTheMuzzle)
{
    const Rect muzzle = player.part("ani").getContentRectInWorld();
    const Vec2 low{700, muzzle.y + 5};
    // Four swipes that must not count: one of exactly 80, one downwards, one that starts near the
    // top of the muzzle and runs out above it, and one that starts 5 below the muzzle.
    finger.drag(low, low + Vec2{0, 80});
    finger.drag(low + Vec2{0, 200}, low);
    finger.drag({700, muzzle.top() - 10}, {700, muzzle.top() + 85});
    finger.drag(low - Vec2{0, 10}, low + Vec2{0, 200});
    EXPECT_EQ(player.mood(), "aniToothache");

    // One more than the first swipe is enough, so the limit lies between 80 and 81.
    finger.drag(low, low + Vec2{0, 81});
    EXPECT_EQ(player.mood(), "aniMouth67");
    // The mouth is still on its way open here, and the tweezers must not follow the finger yet.
    run(0.25f);
    finger.down(centerOf(player.part("tweezers")));
    finger.moveBy({0, 50});
    EXPECT_TRUE(isInTray("tweezers")) << "the tools wait until the mouth is open";
}

TEST_F(Lion, ToothNeedsAJerkAndKeepsTheOtherToolsWaiting)
{
    ZQSprite& forceps = player.part("forcepsclose");
    playUntil(player, [&] { return forceps.isVisible(); });
    finger.drag(centerOf(player.part("toothbrush")), {700, 400});
    EXPECT_TRUE(isInTray("toothbrush"));

    finger.down(centerOf(forceps));
    finger.moveBy({0, -20}, 20);
    run(0.3f);
    EXPECT_LT(player.part("dish02").getPosition().x, 0);
    // The finger ends just 0.5 above where it first went down, so the dish comes in for this one
    // quick movement, not for the distance from the start.
    finger.moveBy({0, 20.5f}, 21);
    run(0.3f);
    EXPECT_GT(player.part("dish02").getPosition().x, 0);
}

TEST_F(Lion, PickerTakesOneChoice)
{
    const Node& choice = *playUntilOpen(kPicker).find("toothGold");
    const int before = page.getLayout()->getChildrenCount();
    for (int tap = 0; tap < 20; ++tap)
        finger.tap(centerOf(choice));
    // One child more after twenty taps: the first choice is taken and the other nineteen add
    // nothing.
    EXPECT_EQ(page.getLayout()->getChildrenCount(), before + 1);
}

TEST_F(Lion, ClosedPickerLeavesASpareToothAndClosedCavityStays)
{
    finger.tap(centerOf(*playUntilOpen(kPicker).find("close")));
    // Either tooth may have been pulled. If the bad upper one no longer hangs in the page's layout
    // it was that one, and the spare must appear in the same gap.
    const bool upperIsOut = player.part("tooth02bad").getParent() != page.getLayout();
    EXPECT_EQ(player.part("spareUpper").isVisible(), upperIsOut);
    EXPECT_EQ(player.part("spareLower").isVisible(), !upperIsOut);
    run(1);

    finger.tap(centerOf(*playUntilOpen(kCavity).find("close")));
    run(1);
    EXPECT_TRUE(player.part("cavityUpper").isVisible());
    EXPECT_TRUE(isInTray("fillingtool"));
    EXPECT_EQ(page.getFinishedSteps(), 1) << "the forceps counts once";
}

TEST_F(Lion, TheBackKeyClosesACloseUpAsItsButtonDoesAndOnlyThenLeaves)
{
    playUntilOpen(kPicker);
    pressBackKey();
    run(1);
    EXPECT_FALSE(player.closeUp(kPicker));
    const bool upperIsOut = player.part("tooth02bad").getParent() != page.getLayout();
    EXPECT_EQ(player.part("spareUpper").isVisible(), upperIsOut);
    EXPECT_EQ(player.part("spareLower").isVisible(), !upperIsOut);
    // The first press used up the back key on the close-up, so the page is still the running
    // scene.
    EXPECT_EQ(running(), &page);

    pressBackKey();
    hub.waitUntilHome();
}

TEST_F(Lion, ToolLetGoDuringTheRinseGoesHomeAndFallsSilent)
{
    playUntil(player, [this] { return player.isFinished(steps::kToothbrush); });
    // The step can be finished while the page is still disabled, and a touch would then do
    // nothing.
    ASSERT_TRUE(runUntil([this] { return page.isEnabled(); }));
    finger.down(centerOf(player.part("toothbrushb")));
    finger.moveBy({0, 100}, 50);
    ASSERT_TRUE(isSounding("P001:toothbrush_1_1"));
    // The finger keeps holding the brush until the rinse has begun, so the release falls in the
    // middle of it.
    ASSERT_TRUE(runUntil([this] { return player.mood() == "aniWash"; }));
    finger.up();
    run(0.5f);
    EXPECT_TRUE(isInTray("toothbrushb"));
    EXPECT_FALSE(isSounding("P001:toothbrush_1_1"));
    EXPECT_FALSE(isTicked(player.part("toothbrush"))) << "the step counts after the rinse";
}

TEST_F(Lion, HintsAtAnotherToolAfterTheBrushing)
{
    playUntil(player, [this] { return player.isFinished(steps::kToothbrush); });
    // Either of the two tools leaving its place counts as the hint.
    EXPECT_TRUE(runUntil([this] { return !isInTray("toothbrushb") || !isInTray("tweezers"); }, 5));
}

namespace {

// Ties the page to its player by name at static initialisation.
const KnownPlayer<LionPlayer> kKnown(P001_Heal::kPage, "lion");

} // namespace
