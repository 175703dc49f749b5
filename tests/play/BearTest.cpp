/*
 * Plays the bear's page by simulated touches and checks what its tools, layout and step records
 * show afterwards. A test opens the page with begin, lets the player or playUntil bring the play
 * to the moment in question, and then makes one decisive gesture, partly through the raw finger.
 * Positions and step counts read before that gesture are what the later checks compare with, so
 * the order of reading, touching and running time matters.
 */
#include "play/players/BearPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace bear;

namespace {

int beesLeft(const BearPlayer& player)
{
    const auto& bees = player.part<ZQLayer>("layer_bee").getChildren();
    // A bee counts as left while its y is below 768: one at 767 counts, one at 768 does not. Bees
    // that flew off need not be removed from the layer.
    return static_cast<int>(std::ranges::count_if(bees, [](const Node* bee) { return bee->getPosition().y < 768; }));
}

bool isPuffing(const ZQSprite& spray)
{
    return std::ranges::any_of(spray.getChildren(), [](Node* child) {
        // The cast gives null for a child that is no particle system, and such a child is passed
        // over.
        auto* mist = dynamic_cast<ParticleSystem*>(child);
        return mist && mist->isActive();
    });
}

} // namespace

TEST_F(Play, BearLosesABeeToAPuffThatIsLetGoAtOnce)
{
    BearPlayer player;
    begin(kPage, player);
    ZQSprite& spray = player.part("Vermifuge");
    ASSERT_TRUE(player.carryBy("Vermifuge", BearPlayer::nozzleOf, centerOf(player.part("lump"))));
    player.rubUntil(
        {6, 4}, [&] { return isPuffing(spray); }, 2);
    ASSERT_TRUE(isPuffing(spray));
    // The finger leaves as soon as an active mist is seen, so the bee that is gone after the run
    // below was lost to one short puff.
    player.release();
    run(6);
    EXPECT_EQ(beesLeft(player), 4);
}

TEST_F(Play, BearLocksTheOtherToolsAsSoonAsTheNeedleMeetsTheWound)
{
    BearPlayer player;
    begin(kPage, player);
    ZQSprite& duster = player.part("Duster");
    const Vec2 home = duster.getPosition();
    player.carry("Needle", centerOf(player.part("wound")));
    player.release();

    // No time is run between the release and this drag. With a pause here the tray could already
    // be moving, and the moment under test would be missed.
    finger.drag(centerOf(duster), centerOf(duster) + Vec2{0, 200});
    EXPECT_EQ(duster.getPosition(), home) << "picked up while the tray was about to slide away";
    run(2);
    EXPECT_TRUE(player.isSewing());
}

/// On a window wider than the layout, which then starts smaller than 1.
class BearOnAWideWindow : public Play, public testing::WithParamInterface<Size> {};

TEST_P(BearOnAWideWindow, ComesBackFromEachCloseUpToTheView)
{
    resizeSurface(GetParam());
    BearPlayer player;
    PBase& page = begin(kPage, player);
    const ZQLayerJson& layout = *page.getLayout();
    // Scale and position are copied before any close-up, while layout stays a reference that shows
    // the current state in the loop.
    const float scale = layout.getScale();
    const Vec2 place = layout.getPosition();
    for (const char* step : {"ReducingLump", "SutureOfWound"}) {
        SCOPED_TRACE(step);
        // A finished step alone is not enough: the layout may still be moving back, so its actions
        // must have ended before it is measured.
        playUntil(player, [&] { return player.isFinished(step) && layout.numberOfRunningActions() == 0; });
        EXPECT_FLOAT_EQ(layout.getScale(), scale);
        EXPECT_LT(distance(layout.getPosition(), place), 0.01f);
    }
    EXPECT_EQ(page.getFinishedSteps(), 5);
}

// The shapes are about 1.77 and 2.22 times as wide as high.
INSTANTIATE_TEST_SUITE_P(Play, BearOnAWideWindow, testing::Values(Size{1363, 768}, Size{1600, 720}));

TEST_F(Play, BearNeedleRestsAfterTheLastStitch)
{
    BearPlayer player;
    PBase& page = begin(kPage, player);
    const auto& records = page.getRecords();
    const MedicalRecord& suture = *std::ranges::find(records, "SutureOfWound", &MedicalRecord::name);
    // Waits for the needle's own actions too, since a needle still travelling would spoil the
    // position compared below.
    playUntil(player,
              [&] { return suture.flag == 5 && !page.getLayout()->find("needle_small")->numberOfRunningActions(); });
    const int finished = page.getFinishedSteps();
    const Vec2 trayHome = player.part("dish").getSavedPosition();

    player.stroke();
    ZQSprite& mark = player.part("needle_small");
    const Vec2 stitchedAt = mark.getPosition();
    finger.down(centerOf(mark));
    finger.moveBy({0, 40});
    // The finger moved 40 units up while on the needle; an unchanged position shows that the touch
    // did not take it along.
    EXPECT_EQ(mark.getPosition(), stitchedAt) << "the needle should rest after the last stitch";
    finger.up();
    run(3);
    EXPECT_EQ(page.getFinishedSteps(), finished + 1);
    EXPECT_EQ(player.part("dish").getPosition(), trayHome);
    EXPECT_TRUE(BearPlayer::isShown(player.part("right_needle")));
}

/// A stroke at a slow and at a fast pace: design units a step of the finger.
class BearStitchAtAPace : public Play, public testing::WithParamInterface<float> {};

TEST_P(BearStitchAtAPace, SendsTheNeedleToTheNextLineAndRestsItThere)
{
    BearPlayer player;
    PBase& page = begin(kPage, player);
    const MedicalRecord& suture = *std::ranges::find(page.getRecords(), "SutureOfWound", &MedicalRecord::name);
    playUntil(player, [&] { return player.isSewing(); });
    ZQSprite& mark = player.part("needle_small");

    player.stroke(GetParam());
    // Asserted first, because the needle's place means nothing if the stroke was too fast or too
    // slow to count.
    ASSERT_EQ(suture.flag, 2) << "the stroke made no stitch";
    run(1);
    // The second stroke goes down, so the needle waits above the second line.
    const Vec2 next = player.part("line2").getBoundingBox().center() + Vec2{10, 75};
    EXPECT_LT(distance(mark.getPosition(), next), 0.01f);
    // The next touch takes where it rests as the place to go back to.
    finger.down(centerOf(mark));
    EXPECT_LT(distance(mark.getSavedPosition(), next), 0.01f);
    finger.up();
}

// At 34 units a step the finger covers in one step what takes more than eight at 4.
INSTANTIATE_TEST_SUITE_P(Play, BearStitchAtAPace, testing::Values(4.f, 34.f));

namespace {

const KnownPlayer<BearPlayer> kKnown(kPage, "bear");

} // namespace
