/*
 * Plays the bridge building page from whole games down to single tools, and checks stored medals,
 * drawn outlines, falling parts, the hammer and the ropes. The fixture holds the player, and a
 * test calls start before it asks for any part. Tools are carried and released through the player,
 * then time is run so that falls, flights and hammer blows can happen before the checks. The
 * outline test also compares screen pictures pixel by pixel.
 */
#include "play/players/BridgePlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace bridge;

namespace {

// GoogleTest builds a new fixture for each test, so no test inherits a player that another one has
// used.
class PlayBridge : public Play {
protected:
    PBase& start() { return begin(Bridge::kPage, player); }

    ZQSprite& part(std::string_view name) { return player.part(name); }
    Vec2 worldOf(std::string_view name) { return centerOf(part(name)); }

    /// Drops the tool at the point, where nothing takes it.
    void dropAt(std::string_view tool, Vec2 point)
    {
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // goes on with a tool that was never dropped.
        ASSERT_TRUE(player.carry(tool, point));
        player.release();
        step();
    }

    BridgePlayer player;
};

/// The pixels that differ between the two screens, inside the box of the world or outside it.
int changedPixels(const Image& one, const Image& other, const Rect& box, bool inside)
{
    // Both images must have the same size, as the loops take their bounds from the first alone.
    const Viewport& viewport = director().getViewport();
    int changed = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            // Image rows count from the top and the world's y from the bottom, so the row is
            // flipped, and the half aims at the pixel's centre. In an image 100 high, row 0 gives
            // y 99.5 and row 99 gives 0.5.
            const Vec2 pixel{x + 0.5f, one.height() - y - 0.5f};
            // Takes off the viewport's offset and then its scale: with an origin of 10 and a scale
            // of 2, pixel 30 lies at world 10.
            const Vec2 world = (pixel - viewport.pixelRect().origin()) / viewport.scale();
            // Comparing with inside lets one condition serve both uses: true counts changes within
            // the box, false those beyond it.
            if (box.contains(world) == inside && one.at(x, y) != other.at(x, y))
                ++changed;
        }
    }
    return changed;
}

} // namespace

TEST_F(PlayBridge, GivesThreeMedalsAtAChildsPace)
{
    start();
    // Read before the game, because the label at the end shows the running total and not just the
    // three medals won here.
    const int medals = userDefaults().getInt(progress::kMedalCount);
    playUntil(player, [] { return endDialog() != nullptr; });
    EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), 3);
    // The stars are indexed from the first site, so the page number has to be reduced by it.
    EXPECT_EQ(progress::kSiteStars.read().at(Bridge::kPage - entity::kFirstSite), 3);
    run(2.5f);
    tapOk();
    EXPECT_EQ(hub.waitUntilHome().queryMedalLabel()->getText(), fmt::format("x{}", medals + 3));
}

TEST_F(PlayBridge, RunsOutOfTimeAndStoresNothing)
{
    PBase& page = start();
    // Both values are cleared first; otherwise a result stored by an earlier game could not be
    // told from one stored by this lost game.
    userDefaults().setInt(progress::kLastGamePage, 0);
    userDefaults().setInt(progress::kLastGameMedals, 0);
    const int medals = userDefaults().getInt(progress::kMedalCount);
    // Parts taken out of the tray, and a hammer that is done, stay with the layout while the timer walks it at the end.
    for (const char* kind : {Bridge::kPier, Bridge::kNail, Bridge::kRope}) {
        ASSERT_TRUE(player.bringToFreePlace(kind, 1));
        player.release();
        run(0.5f);
    }
    player.hammerIn(part("hammer_1"));
    run(3);
    // Makes sure that the hammer has really left its parent before the time runs out, as that is
    // the state the timer has to cope with.
    ASSERT_EQ(part("hammer_1").getParent(), nullptr);

    ASSERT_TRUE(runUntil([] { return endDialog() != nullptr; }, 65));
    EXPECT_FALSE(page.isMiniGameCompleted());
    run(1);
    saveScreen("bridge-time-over");
    tapOk();
    hub.waitUntilHome();
    EXPECT_EQ(userDefaults().getInt(progress::kLastGamePage), 0);
    EXPECT_EQ(userDefaults().getInt(progress::kLastGameMedals), 0);
    EXPECT_EQ(userDefaults().getInt(progress::kMedalCount), medals);
}

// Every empty place shows the faint outline of its part, lying where the part lands; the places of a held part's kind
// glow, and an outline is gone once its part is there.
TEST_F(PlayBridge, OutlinesEachEmptyPlaceUntilItsPartLands)
{
    start();
    const std::pair<const char*, int> kinds[] = {{Bridge::kPier, 4}, {Bridge::kFloor, 3}, {Bridge::kNail, 4}};
    for (const auto& [kind, places] : kinds) {
        for (int number = 1; number <= places; ++number) {
            SCOPED_TRACE(nameOf(kind, number));
            ZQSprite& mark = part(nameOf(kind, number, "_mark"));
            const Rect lands = part(nameOf(kind, number, "_point")).getContentRectInWorld();
            // The two pictures are taken with the outline shown and hidden, so their difference is
            // what the outline draws.
            const Image shown = wholeScreen();
            mark.setVisible(false);
            const Image hidden = wholeScreen();
            mark.setVisible(true);
            // Four units of margin on each side let the outline's edge spill over a little without
            // counting as drawn elsewhere.
            const Rect around = Rect::around(lands.center(), {lands.width + 8, lands.height + 8});
            // A place of 100 by 40 needs more than 600 changed pixels, so a mark that is too faint
            // or lies elsewhere fails.
            EXPECT_GT(changedPixels(shown, hidden, lands, true), lands.width * lands.height * 0.15f);
            EXPECT_EQ(changedPixels(shown, hidden, around, false), 0);
        }
    }

    for (const auto& [kind, places] : kinds) {
        for (int number = 1; number <= places; ++number) {
            SCOPED_TRACE(nameOf(kind, number));
            ZQSprite& mark = part(nameOf(kind, number, "_mark"));
            // The part is held, not yet released, while the colours are checked, since the glow
            // belongs to the time of carrying.
            ASSERT_TRUE(player.carry(nameOf(kind, number), player.placeOf(kind, number)));
            for (const auto& [other, count] : kinds) {
                for (int each = 1; each <= count; ++each) {
                    const ZQSprite& outline = part(nameOf(other, each, "_mark"));
                    if (outline.isVisible()) {
                        // Checks both directions at once: outlines of the held kind must be
                        // tinted, and those of other kinds must stay white. Places already filled
                        // are skipped by the condition above.
                        EXPECT_EQ(outline.getColor() != kWhite, other == kind) << nameOf(other, each);
                    }
                }
            }
            player.release();
            step();
            ASSERT_TRUE(part(nameOf(kind, number, "_point")).isVisible());
            EXPECT_FALSE(mark.isVisible());
            for (int each = 1; each <= places; ++each)
                EXPECT_EQ(part(nameOf(kind, each, "_mark")).getColor(), kWhite);
        }
    }
}

TEST_F(PlayBridge, SendsAToolThatFitsNowhereBackByWayOfTheRiver)
{
    start();
    ZQSprite& pier = part("pier_1");
    const Vec2 home = pier.getPosition();
    dropAt("pier_1", kSky);
    // Taken after the drop, so that the later comparison shows a fall straight down from where the
    // tool was let go.
    const float x = pier.getPosition().x;
    run(0.2f);
    EXPECT_GT(pier.getPosition().y, Bridge::kFallFloor);
    EXPECT_EQ(pier.getPosition().x, x);
    // The extra unit allows for a fall that ends a rounding error above the floor.
    EXPECT_TRUE(runUntil([&] { return pier.getPosition().y <= Bridge::kFallFloor + 1; }, 1.5f));
    run(0.5f);
    EXPECT_EQ(pier.getPosition(), home);
    EXPECT_TRUE(pier.moveAble);
}

TEST_F(PlayBridge, PlacesAToolCaughtAsItFalls)
{
    PBase& page = start();
    ZQSprite& pier = part("pier_1");
    dropAt("pier_1", kSky);
    run(0.1f);
    // Ensures the pier is still well above the end of its fall, or the next carry would not be
    // catching it in the air.
    ASSERT_GT(pier.getPosition().y, Bridge::kFallFloor + 100);
    ASSERT_TRUE(player.carry("pier_1", player.placeOf(Bridge::kPier, 1)));
    player.release();
    // Its fall would have ended meanwhile, and it must not be sent home then.
    EXPECT_FALSE(runUntil([&] { return page.isFlyingHome(&pier); }, 1));
    EXPECT_TRUE(part("pier_1_point").isVisible());
    EXPECT_EQ(pier.getParent(), nullptr);
    // The next part is taken as ever.
    ASSERT_TRUE(player.bringToFreePlace(Bridge::kPier, 2));
    player.release();
    run(0.5f);
    EXPECT_TRUE(part("pier_2_point").isVisible());
}

TEST_F(PlayBridge, DrivesANailInOnceHoweverOftenItsHammerIsTapped)
{
    PBase& page = start();
    ASSERT_TRUE(player.bringToFreePlace(Bridge::kNail, 1));
    player.release();
    run(0.5f);
    ZQSprite& nail = part("nail_1_point");
    const Vec2 placed = nail.getPosition();
    // The hammer's place is kept as a point, so the later taps go where it lay, wherever it is by
    // then.
    const Vec2 hammer = worldOf("hammer_1");

    player.hammerIn(part("hammer_1"));
    player.release();
    run(0.3f);
    // A tool that flies home meanwhile must not let the hammer swing anew.
    finger.tap(worldOf("pier_2"));
    run(0.5f);
    finger.tap(hammer);
    run(0.3f);
    finger.tap(hammer);
    run(3);

    // One driving moves the nail 20 right and 30 down, from (300, 200) to (320, 170) for example.
    // A second driving would carry it further.
    EXPECT_NEAR(nail.getPosition().x, placed.x + 20, 0.01f);
    EXPECT_NEAR(nail.getPosition().y, placed.y - 30, 0.01f);
    EXPECT_TRUE(nail.getSpriteFileName().ends_with("nailin_3.png"));
    const auto& records = page.getRecords();
    const auto nails = std::ranges::find(records, std::string_view(Bridge::kNail), &MedicalRecord::name);
    // Guards the access below, which must not go through the end iterator.
    ASSERT_NE(nails, records.end());
    EXPECT_EQ(nails->count, 3);
}

TEST_F(PlayBridge, KeepsEachRopesStretchOnItsOwn)
{
    // The cast gives access to stretchMark, which is asked of Bridge itself and not of PBase.
    auto& page = static_cast<Bridge&>(start());
    for (const int rope : {1, 2}) {
        ASSERT_TRUE(player.bringToFreePlace(Bridge::kRope, rope));
        player.release();
        run(0.5f);
    }
    ZQSprite& far = part("rope_1_tip");
    ZQSprite& near = part("rope_2_tip");
    ASSERT_TRUE(far.isVisible() && near.isVisible());

    player.stretchFrom(near, true, 0.4f);
    ASSERT_EQ(near.getUserTag(), Bridge::kFromRight);
    // The mark of the half stretched second rope is kept, so that finishing the first can be shown
    // to leave it alone.
    const float mark = page.stretchMark(2);
    player.stretch(far);
    player.release();
    ASSERT_FALSE(far.isVisible());
    EXPECT_EQ(page.stretchMark(1), 0);
    EXPECT_EQ(page.stretchMark(2), mark);

    player.stretch(near);
    player.release();
    EXPECT_FALSE(near.isVisible());
    // The rope stretched in two goes must end as long as the one stretched in a single go.
    EXPECT_EQ(part("rope_2_point").getContentSize(), part("rope_1_point").getContentSize());
}

// Built when the program's globals are initialised, before any test runs.
const KnownPlayer<BridgePlayer> kKnown(Bridge::kPage, "bridge");
