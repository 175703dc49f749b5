/*
 * Checks the monkey's page from the rope rescue to the tools on the bank, above all what happens
 * when a tool is let go, or another taken, while something is still under way. The fixture begins
 * the page and offers helpers that read its parts and its medical records. A record's count runs
 * down as the work is done, so tests compare it to see whether a step has counted. Tools have to
 * be both back in the tray and moveAble before they can be used again, and the two are checked
 * apart because they do not change together.
 */
#include "play/players/MonkeyPlayer.h"
#include "play/runner/Players.h"

using namespace engine;
using namespace monkey;

namespace {

class Monkey : public Play {
public:
    Monkey() : page(begin(P005_Heal::kPage, player)) {}

    ZQSprite& part(std::string_view name) const { return player.part(name); }
    // The name has to be among the page's records, as the search result is dereferenced straight
    // away. The reference is to the live record, so asking again shows the current count.
    const MedicalRecord& record(std::string_view step) const
    {
        return *std::ranges::find(page.getRecords(), step, &MedicalRecord::name);
    }
    bool isInTray(std::string_view tool) const
    {
        return distance(part(tool).getPosition(), part(tool).getSavedPosition()) < 1;
    }
    // A hint shows as a glove sprite somewhere in the layout, known by its image file. A hidden
    // glove does not count.
    bool isHinting() const
    {
        return findBelow<ZQSprite>(*page.getLayout(), [](ZQSprite& glove) {
            return glove.getSpriteFileName() == "game/commond/glove_1.png" && glove.isVisible();
        });
    }
    // The hammer serves as the sign: enabled and resting in the tray, it shows that the treatment
    // on the bank can begin.
    void playUntilOnTheBank()
    {
        playUntil(player, [this] { return part("tool_stun_fish").isEnabled() && isInTray("tool_stun_fish"); });
    }
    /// After the picker was closed: it takes no strip, and opens again for the next wound.
    void checkClosedPicker(const ZQLayerJson& picker, int wounds);

    // Has to come before page, because begin uses the player while page is being initialised.
    MonkeyPlayer player;
    PBase& page;
};

} // namespace

TEST_F(Monkey, RopeRestsAtItsEndsAndAMissComesBack)
{
    ZQSprite& rope = part("string");
    ZQSprite& handle = part("operation_panel_2");
    const float top = rope.getPosition().y;
    // The handle is held for six seconds each way, far longer than the rope needs, so the exact
    // end positions show that it stops there. The handle is let go and given 0.2 seconds before it
    // is pushed the other way.
    for (const auto& [way, end] : {std::pair{-150.f, 369.f}, {150.f, 1036.f}}) {
        finger.down(centerOf(handle));
        finger.moveBy({way, 0});
        run(6);
        EXPECT_FLOAT_EQ(rope.getPosition().x, end);
        finger.up();
        run(0.2f);
    }

    finger.tap(centerOf(part("button_down")));
    run(0.5f);
    const Vec2 halfWay = rope.getPosition();
    // Pressed while the rope is still going down, 0.5 seconds after the first press.
    finger.tap(centerOf(part("button_down")));
    run(0.7f);
    EXPECT_LT(halfWay.y, top);
    EXPECT_EQ(part("button_down").getSpriteFileName(), "game/P005/lower-on.png");
    // By now 1.2 seconds have passed since the first press. The rope hangs half its own height
    // below the top, so a rope 400 high would be 200 down, and the second press has changed
    // nothing.
    EXPECT_NEAR(rope.getPosition().y, top - rope.getContentSize().height * 0.5f, 1) << "a second press waits";
    run(1.4f);
    EXPECT_FLOAT_EQ(rope.getPosition().y, top) << "a miss comes back up";
    EXPECT_EQ(player.mood(), "aniHelp");
    EXPECT_TRUE(handle.isEnabled());
}

TEST_F(Monkey, HammerGoesHomeWhenAnotherToolIsTakenAtOnce)
{
    playUntilOnTheBank();
    ZQSprite& hammer = part("tool_stun_fish");
    const ZQSprite& fish = part("piranha_0");
    ASSERT_TRUE(player.press(hammer));
    // Keeps the hammer's head, not its middle, over the fish. The target is asked for anew through
    // the lambda, and the hammer going out of sight ends the steering.
    player.steer(
        hammer, P005_Heal::kHammerHead, [&] { return centerOf(fish); }, [&] { return !hammer.isVisible(); });
    player.release();
    ASSERT_TRUE(runUntil([&] { return hammer.isVisible(); }, 4));

    // The tweezers are taken as soon as the hammer is visible again, with no time run, so its way
    // home happens while another tool is held.
    finger.down(centerOf(part("tool_pull_out_tooth")));
    finger.moveBy({0, 30});
    run(0.6f);
    EXPECT_TRUE(isInTray("tool_stun_fish"));
    EXPECT_TRUE(page.isEnabled()) << "the hammer has landed while the tweezers are held";
    finger.up();
    run(0.6f);
    // Asked only after the tweezers are back, as being in the tray does not yet mean that a tool
    // can be dragged.
    EXPECT_TRUE(hammer.moveAble);
}

// The pliers that hold a fish used to lie over the hammer or the drier, and tools over one another.
TEST_F(Monkey, TrayToolsStandClearOfEachOtherAndOfThePliersHoldingAFish)
{
    playUntilOnTheBank();
    const auto tools = {"tool_stun_fish",      "tool_clamp_fish", "tool_pull_out_tooth",
                        "tool_treating_wound", "tool_eye_drops",  "tool_air_drying"};
    ASSERT_TRUE(
        runUntil([&] { return std::ranges::all_of(tools, [this](const char* tool) { return isInTray(tool); }); }, 1));
    std::vector<std::pair<const char*, Rect>> tray;
    // The boxes are taken once, with the tools at rest, and serve for the pliers below as well.
    for (const char* tool : tools)
        tray.emplace_back(tool, part(tool).getContentRectInWorld());
    for (std::size_t i = 0; i < tray.size(); ++i) {
        // Starting at i + 1 compares each pair once and no tool with itself: six tools make 15
        // pairs.
        for (std::size_t j = i + 1; j < tray.size(); ++j)
            EXPECT_FALSE(tray[i].second.intersects(tray[j].second)) << tray[i].first << " and " << tray[j].first;
    }
    for (const char* fish : {"the first", "the second"}) {
        // There may be no pliers at all before the first fish is caught, hence the null test.
        playUntil(player, [this] { return player.forceps() && player.forceps()->isVisible(); });
        const Rect pliers = player.forceps()->getContentRectInWorld();
        for (const auto& [tool, box] : tray)
            EXPECT_FALSE(pliers.intersects(box)) << fish << " fish held over " << tool;
        // Waits for the pliers to go, or the next round would find them still holding the same
        // fish.
        playUntil(player, [this] { return !player.forceps()->isVisible(); });
    }
}

// Let go while the pliers held its fish, the clamp used to stay hidden where the fish had been.
TEST_F(Monkey, ClampWaitsInTheTrayWhileThePliersHoldItsFish)
{
    playUntil(player, [this] { return player.forceps() && player.forceps()->isVisible(); });
    run(0.5f);
    const ZQSprite& clamp = part("tool_clamp_fish");
    EXPECT_TRUE(clamp.isVisible());
    EXPECT_TRUE(isInTray("tool_clamp_fish"));
    EXPECT_FALSE(clamp.moveAble) << "not while the fish is held";
    playUntil(player, [this] { return !player.forceps()->isVisible(); });
    EXPECT_TRUE(runUntil([&] { return isInTray("tool_clamp_fish") && clamp.moveAble; }, 1));
}

TEST_F(Monkey, FinishedToolIsLockedAtOnceAndStaysInTheTray)
{
    ZQSprite& tweezers = part("tool_pull_out_tooth");
    // One tooth is left to count and none hangs on the tweezers as a child, so the next pull is
    // the last and starts with empty tweezers.
    playUntil(player, [&] { return record(steps::kPullOutTooth).count == 1 && !tweezers.getChildrenCount(); });
    run(1);
    ZQSprite* last = player.looseTooth();
    ASSERT_NE(last, nullptr);
    player.pullOut(*last, 0);
    ASSERT_TRUE(record(steps::kPullOutTooth).finished);
    // No time is run between the pull and this check, so the lock has to come in the same step
    // that finishes the record.
    EXPECT_FALSE(tweezers.moveAble) << "a release in this very step must not find it draggable";
    player.release();
    run(1);

    finger.down(centerOf(tweezers));
    finger.moveBy({0, 150});
    // Long enough with a finger on the finished tool for it to move or for a hint to start;
    // neither may happen.
    run(1.5f);
    EXPECT_TRUE(isInTray("tool_pull_out_tooth"));
    EXPECT_FALSE(isHinting());
    finger.up();
}

// Let go while they gave a drop, the eye drops used to leave the close-up on until the drop was done.
TEST_F(Monkey, EyeDropsLetGoDuringTheDropEndTheCloseUpAtOnce)
{
    playUntil(player, [this] { return record(steps::kTreatingWound).finished && !player.closeUp(P005_Heal::kPicker); });
    // Lets the monkey come to rest, because its position now is the one it must return to after
    // the close-up.
    run(3.5f);
    const AnimationObject& monkey = player.holder();
    const Vec2 onTheBank = monkey.getPosition();
    ZQSprite& drops = part("tool_eye_drops");
    const ZQSprite& eye = part("red_eye_0");
    ASSERT_TRUE(player.press(drops));
    finger.moveBy({0, 30});
    run(1);
    ASSERT_FLOAT_EQ(monkey.getScale(), 1.5f) << "the first move opens the close-up";
    const Rect box = drops.getContentRectInWorld();
    // The way from the middle of the drops to the middle of their top edge, where the drop comes
    // out. For a box 100 high around that middle it is {0, 50}.
    const Vec2 nozzle = Vec2{box.center().x, box.top()} - centerOf(drops);
    // The drops lose moveAble when they begin to give a drop, which makes that the sign to stop
    // steering.
    player.steer(
        drops, nozzle, [&] { return centerOf(eye); }, [&] { return !drops.moveAble; });
    ASSERT_FALSE(drops.moveAble) << "the drop has begun";
    player.release();
    run(1);
    EXPECT_FLOAT_EQ(monkey.getScale(), 1);
    EXPECT_LT(distance(monkey.getPosition(), onTheBank), 0.5f);
    // Releasing ends the close-up but not the drop: the count is still 2 a second later and falls
    // to 1 only when the drop is done.
    EXPECT_EQ(record(steps::kEyeDrops).count, 2) << "the drop is still on its way";
    EXPECT_TRUE(runUntil([this] { return record(steps::kEyeDrops).count == 1; }, 3));
    run(1);
    EXPECT_LT(distance(monkey.getPosition(), onTheBank), 0.5f) << "the end of the drop does not end the close-up again";
}

TEST_F(Monkey, ClosedPickerTakesNoStripAndOpensAgain)
{
    playUntil(player, [this] { return player.closeUp(P005_Heal::kPicker); });
    run(0.6f);
    const ZQLayerJson& picker = *player.closeUp(P005_Heal::kPicker);
    const int wounds = record(steps::kTreatingWound).count;
    finger.tap(centerOf(*picker.find("button_close")));
    // The picker is closing but has to exist still, because checkClosedPicker looks up a strip in
    // this same layer.
    run(0.35f);
    checkClosedPicker(picker, wounds);
}

// The back key closes the picker as its button does, and leaves the game only once nothing is open.
TEST_F(Monkey, BackKeyClosesThePickerFirst)
{
    playUntil(player, [this] { return player.closeUp(P005_Heal::kPicker); });
    run(0.6f);
    const ZQLayerJson& picker = *player.closeUp(P005_Heal::kPicker);
    const int wounds = record(steps::kTreatingWound).count;
    pressBackKey();
    run(0.35f);
    ASSERT_NE(running(), nullptr);
    checkClosedPicker(picker, wounds);
    // It has opened again for the next wound.
    pressBackKey();
    run(0.6f);
    // This time no wound is touched afterwards, so the picker stays closed and the next press
    // finds nothing open.
    EXPECT_EQ(player.closeUp(P005_Heal::kPicker), nullptr);
    ASSERT_NE(running(), nullptr);
    pressBackKey();
    EXPECT_TRUE(runUntil([] { return running() == nullptr; }, 3)) << "with nothing open, the back key leaves";
}

void Monkey::checkClosedPicker(const ZQLayerJson& picker, int wounds)
{
    // Taps a strip on the picker that is already closing. Had it been taken, the wound count would
    // have dropped below the one noted before closing.
    finger.tap(centerOf(*picker.find("band_4")));
    run(1.5f);
    EXPECT_EQ(record(steps::kTreatingWound).count, wounds);
    EXPECT_EQ(player.closeUp(P005_Heal::kPicker), nullptr);

    ZQSprite& tin = part("tool_treating_wound");
    finger.down(centerOf(tin));
    // Bringing the tin to a wound that is still untreated must open a picker again. The finger is
    // lifted only after the check, so it is the touch and not the release that opens it.
    finger.moveTo(centerOf(part("wound_4")));
    run(1);
    EXPECT_NE(player.closeUp(P005_Heal::kPicker), nullptr);
    finger.up();
}

namespace {

// Ties the page to its player by name at static initialisation.
const KnownPlayer<MonkeyPlayer> kKnown(P005_Heal::kPage, "monkey");

} // namespace
