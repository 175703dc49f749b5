/*
 * Plays the tent game by touch, from the first pole to the sleeping bag, and checks how pieces
 * behave when they are dropped, pushed or swiped in unexpected ways, and what is stored when time
 * runs out. The fixture holds the player and looks parts up through it, so a test has to call
 * start before it asks for a part. The player then brings the game to the stage wanted and the
 * test's own finger takes over. Some tests hand the game back afterwards, to show that it can
 * still be finished.
 */
#include "play/players/TentPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace tent;

namespace {

// GoogleTest builds a new fixture for each test, so no player carries its state into the next one.
class PlayTent : public Play {
protected:
    PBase& start() { return begin(Tent::kPage, player); }
    ZQSprite& part(std::string_view name) const { return player.part(name); }
    void playUntilTakeable(std::string_view name)
    {
        playUntil(player, [&] { return TentPlayer::isTakeable(part(name)); });
    }
    // A hammer without a parent has done its swing, and one is enough. This relies on the lookup
    // still finding a node that has left the scene.
    bool isPegHammered() const
    {
        for (int number = 1; number <= Tent::kPegCount; ++number)
            if (!part(fmt::format("hammer_{}", number)).getParent())
                return true;
        return false;
    }

    TentPlayer player;
};

} // namespace

TEST_F(PlayTent, GivesThreeMedalsAtAChildsPace)
{
    start();
    // No pace is set on the player, so the three medals are earned at its default one.
    playUntil(player, [] { return endDialog() != nullptr; });
    EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), 3);
}

// The first thing to do is shown: a glove pulses on the pole that the parrot holds until the child takes it.
TEST_F(PlayTent, PointsAtThePoleTheParrotBringsFirst)
{
    PBase& page = start();
    ZQSprite& material = part("material");
    const auto shownGlove = [&] {
        return findBelow<ZQSprite>(*page.getLayout(), [](ZQSprite& sprite) {
            return sprite.getSpriteFileName().ends_with("glove_1.png") && sprite.isVisible();
        });
    };
    ZQSprite* glove = nullptr;
    // The assignment inside the condition keeps the glove for the checks below.
    ASSERT_TRUE(runUntil([&] { return (glove = shownGlove()) != nullptr; }, 1.5f));
    run(0.3f);
    saveScreen("tent-tip");
    EXPECT_TRUE(glove->getContentRectInWorld().intersects(material.getContentRectInWorld()));
    finger.down(centerOf(material));
    // A single step: the glove must be gone while the finger is still down, not after some delay
    // or on release.
    step();
    EXPECT_EQ(shownGlove(), nullptr);
    finger.up();
}

TEST_F(PlayTent, WaitsTooLongAfterAPegAndStoresNothing)
{
    PBase& page = start();
    // Zero marks "no result stored", so a page number found here at the end would betray a write.
    userDefaults().setInt(progress::kLastGamePage, 0);
    const int medals = userDefaults().getInt(progress::kMedalCount);
    // The swing that drove the peg in has left the scene, but not the layout, whose nodes the clock's end walks.
    playUntil(player, [&] { return isPegHammered(); });
    // Nobody touches the game from here on; 125 seconds is the longest wait for the clock to end
    // it.
    ASSERT_TRUE(runUntil([] { return endDialog() != nullptr; }, 125));
    EXPECT_FALSE(page.isMiniGameCompleted());
    EXPECT_FALSE(isSounding("P017:hammer"));
    run(1);
    saveScreen("tent-time-over");
    tapOk();
    hub.waitUntilHome();
    EXPECT_EQ(userDefaults().getInt(progress::kLastGamePage), 0);
    EXPECT_EQ(userDefaults().getInt(progress::kMedalCount), medals);
}

// Let go off its place, the pole flies there by itself; touched again on its way, it must not be brought twice.
TEST_F(PlayTent, BringsAPieceOnceThoughItIsTouchedAgainOnItsWay)
{
    start();
    ZQSprite& material = part("material");
    finger.drag(centerOf(material), centerOf(material) - Vec2{300, 100});
    // Short enough that the pole is still in flight when the next drag and tap reach it.
    run(0.05f);
    finger.drag(centerOf(material), centerOf(material) - Vec2{40, 0});
    finger.tap(centerOf(material));
    run(1.5f);
    EXPECT_TRUE(part("studdle_1").isVisible());
    // Exact equality fails both when the pole never arrived and when a second arrival moved the
    // count on.
    EXPECT_EQ(Common::getUserData2AsInt(&material), Tent::kSecondPole);
    playUntil(player, [] { return endDialog() != nullptr; });
}

TEST_F(PlayTent, SnapsAPolePushedTooFarOntoItsPlace)
{
    start();
    playUntilTakeable("studdle_1");
    ZQSprite& pole = part("studdle_1");
    const Vec2 start = centerOf(pole);
    // The drag covers the way to the pole's place and 120 more. With the pole at x 100 and its
    // place at 260, the finger moves 280 to the right. This overshoots only while the place lies
    // to the right.
    finger.drag(start, start + Vec2{pole.getSavedPosition().x - pole.getPosition().x + 120, 0});
    EXPECT_EQ(pole.getPosition(), pole.getSavedPosition());
    EXPECT_FALSE(pole.moveAble);
    EXPECT_TRUE(part("studdle_3").isVisible());
}

TEST_F(PlayTent, RaisesTheTentOnlyByASwipeUpFromTheBundle)
{
    start();
    playUntilTakeable("cushion");
    const ZQSprite& tent = part("camp_bg");
    const Vec2 bundle = centerOf(part("cushion"));
    // The way is a list of offsets from the bundle's centre, the first being where the finger goes
    // down.
    struct Swipe {
        const char* name;
        std::vector<Vec2> way;
        bool raises;
    };
    // The raising swipe has to stay last, because the earlier ones expect a tent that is not yet
    // up. The third way climbs 270 from its lowest point, but does so 60 to the side, and so must
    // not count.
    const Swipe swipes[] = {
        {"aside, then up", {{0, 0}, {70, 0}, {70, 250}}, false},
        {"down", {{0, 0}, {0, -120}}, false},
        {"up, back down inside and up aside", {{0, 0}, {0, 40}, {0, -20}, {-60, -20}, {-60, 250}}, false},
        {"straight up", {{0, 0}, {0, 250}}, true},
    };
    for (const Swipe& swipe : swipes) {
        SCOPED_TRACE(swipe.name);
        std::vector<Vec2> points;
        for (const Vec2 step : swipe.way)
            points.push_back(bundle + step);
        finger.dragAlong(points);
        run(0.7f);
        EXPECT_EQ(tent.getScaleY() == 1, swipe.raises);
        EXPECT_EQ(part("tip").isVisible(), !swipe.raises) << "the demonstration comes back";
    }
}

// The bag comes down where it is let go, not under the parrot; beside the tent it drops to its line and can be taken
// again.
TEST_F(PlayTent, LaysTheBagDownWhereItIsLetGo)
{
    start();
    playUntilTakeable("material");
    // The same node shows one piece after another, so being takeable is not enough; its picture
    // tells when it is the bag's turn.
    playUntil(player, [&] {
        return part("material").getSpriteFileName().ends_with("sleepbag_1.png") &&
               TentPlayer::isTakeable(part("material"));
    });
    ZQSprite& bag = part("sleep_bag");
    finger.drag(centerOf(part("material")), {450, 420});
    run(0.5f);
    ASSERT_TRUE(bag.isVisible());
    // Only x follows the finger. The bag is let go at height 420, yet its height is compared with
    // its saved line.
    EXPECT_NEAR(bag.getWorldPosition().x, 450, 2);
    EXPECT_NEAR(bag.getWorldPosition().y, bag.getSavedPosition().y, 2);

    finger.drag(centerOf(bag), {250, 420});
    run(0.5f);
    EXPECT_NEAR(bag.getWorldPosition().x, 250, 2);
    EXPECT_NEAR(bag.getWorldPosition().y, bag.getSavedPosition().y, 2);
    playUntil(player, [] { return endDialog() != nullptr; });
    EXPECT_TRUE(part("sleep").isVisible());
}

// A const at namespace scope is local to its file, so other tests can use the same name.
const KnownPlayer<TentPlayer> kKnown(Tent::kPage, "tent");
