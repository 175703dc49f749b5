#include "play/runner/Play.h"
#include "play/runner/Players.h"

#include "engine/input/Input.h"
#include "engine/system/Random.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPage = 1004;
constexpr const char* kEarHole = "game/json/P004_EarHole.json";
constexpr const char* kTools[] = {"tool_sterilizing",  "tool_killing_insects", "tool_apply_medicine",
                                  "tool_inflammation", "tool_cleaning",        "tool_remove_wax"};

class SquirrelPlayer : public Player {
public:
    using Player::carry, Player::closeUp, Player::firstOf, Player::isFinished, Player::part, Player::partOf,
        Player::press, Player::release, Player::rubUntil;

    void doNextThing() override
    {
        if (ZQLayerJson* hole = closeUp(kEarHole))
            zap(*hole);
        else if (isShown(part("pull_operate")) && part("pull_operate").moveAble)
            pullTheEar();
        else if (!isAnyToolUsable() && !hasCream())
            wait(0.3f); // The tray is on its way, or the tools wait for the cream or the ear hole.
        else if (hasCream())
            rubTheCream();
        else if (!isFinished("Sterilizing") && !Player::isShown(part<Node>("layer_bacteria")))
            switchTheLight();
        else if (ZQSprite* bacterium = firstOf("bacteria_", 8, isAlive, 0))
            spray(*bacterium);
        else if (!isFinished("Sterilizing"))
            tap(part("tool_sterilizing"));
        else if (!isFinished("KillingInsects"))
            catchTheInsect();
        else if (ZQSprite* spot = firstOf("frostbite_", 4, isFrozen, 0))
            thaw(*spot);
        else if (!isFinished("Inflammation"))
            carry("tool_inflammation", "tube_tip", part("inflammation").getWorldPosition());
        else if (!isFinished("Cleaning"))
            wash();
        else if (ZQSprite* piece = firstOf("wax_", 3, isShown, 0))
            scoop(*piece);
        else
            watchTheEnd();
    }

    int bacteriaLeft() const
    {
        int left = 0;
        for (int number = 0; number < 8; ++number)
            left += isAlive(part(fmt::format("bacteria_{}", number))) ? 1 : 0;
        return left;
    }

    /// Put on and not yet rubbed in: once the inflammation has gone, the cream shrinks to nothing.
    bool hasCream() const
    {
        ZQSprite& cream = part("cream");
        return isShown(cream) && cream.getScale() > 0.1f && !isFinished("Inflammation");
    }

private:
    bool isAnyToolUsable() const
    {
        return std::ranges::any_of(kTools, [this](const char* name) {
            const ZQSprite& tool = part(name);
            return tool.isEnabled() && tool.moveAble;
        });
    }

    static bool isAlive(ZQSprite& bacterium) { return bacterium.getParent() != nullptr; }
    static bool isFrozen(ZQSprite& spot) { return spot.getOpacity() > 14; }
    static bool isShown(ZQSprite& node) { return Player::isShown(node); }

    void pullTheEar()
    {
        ZQSprite& knob = part("pull_operate");
        ZQSprite& bar = part("pull_operate_bg");
        if (!press(knob))
            return;
        const Rect rail = bar.getContentRectInWorld();
        const float halfKnob = knob.getContentRectInWorld().width / 2;
        bring(knob, {rail.right() - halfKnob, centerOf(knob).y}, [&] { return !knob.moveAble; });
        release();
        wait(2);
        picture("ear");
    }

    void switchTheLight()
    {
        ZQSprite& lamp = part("lamp");
        if (!isShown(part("lamp_light"))) {
            tap(lamp);
            wait(0.3f);
            picture("light");
            return;
        }
        // Turned away from the ear: turn it back.
        if (press(lamp))
            moveTo(part("clamp_ear_s").getWorldPosition());
    }

    void spray(ZQSprite& bacterium)
    {
        if (!carry("tool_sterilizing", "spray_tip", bacterium.getWorldPosition(), [&] { return !isAlive(bacterium); }))
            return;
        rubUntil(
            {10, 10}, [&] { return !isAlive(bacterium); }, 1);
        picture("spraying");
    }

    void catchTheInsect()
    {
        ZQSprite& insect = part("earbug");
        if (!isAlive(insect) || !isShown(insect))
            return wait(0.3f);
        carry("tool_killing_insects", "net_tip", insect.getWorldPosition(), [&] { return closeUp(kEarHole); });
        waitUntil([&] { return closeUp(kEarHole) != nullptr; }, 4);
    }

    void zap(ZQLayerJson& hole)
    {
        wait(0.7f);
        picture("ear-hole");
        ZQSprite& earHole = partOf(hole, "ear_hole");
        for (int number = 0; number < 5; ++number) {
            ZQSprite& insect = partOf(hole, fmt::format("ear_bug_{}", number));
            if (!isAlive(insect) || !isShown(insect) || !earHole.clickAble)
                continue;
            tap(insect);
            wait(0.45f);
            picture("zap");
            waitUntil([&] { return earHole.clickAble; }, 1);
            return;
        }
        wait(0.2f);
    }

    void thaw(ZQSprite& spot)
    {
        if (!carry("tool_apply_medicine", "sponge_tip", spot.getWorldPosition()))
            return;
        rubUntil(
            {8, 0}, [&] { return !isFrozen(spot); }, 4);
        picture("thawing");
    }

    void rubTheCream()
    {
        ZQSprite& inflammation = part("inflammation");
        if (!press(part("cream")))
            return;
        rubUntil(
            {12, 4}, [&] { return inflammation.getOpacity() <= 14 || !hasCream(); }, 4);
        picture("rubbing");
    }

    void wash()
    {
        if (!carry("tool_cleaning", "shower_tip", part("clamp_ear_s").getWorldPosition()))
            return;
        rubUntil(
            {4, 4}, [&] { return isFinished("Cleaning"); }, 6);
        picture("washing");
        rubUntil(
            {4, 4}, [&] { return isFinished("Cleaning"); }, 6);
    }

    void scoop(ZQSprite& piece)
    {
        if (!carry("tool_remove_wax", "scoop_tip", piece.getWorldPosition()))
            return;
        rubUntil(
            {2, 0}, [&] { return !isShown(piece); }, 4);
        picture("scooping");
    }

    void watchTheEnd()
    {
        wait(0.4f);
        picture("happy");
    }
};

} // namespace

TEST_F(Play, Squirrel)
{
    SquirrelPlayer player;
    playThrough(kPage, "squirrel", player);
}

// A step that ends while its tool is still being dragged sends the tool home; it must not be picked up again after.
TEST_F(Play, SquirrelLocksASprayThatEndedItsStepInTheChildsHand)
{
    SquirrelPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.bacteriaLeft() == 1; });
    run(1);
    ZQSprite& spray = player.part("tool_sterilizing");
    const Vec2 home = spray.getPosition();
    ZQSprite& last = *player.firstOf(
        "bacteria_", 8, [](ZQSprite& each) { return each.getParent() != nullptr; }, 0);

    ASSERT_TRUE(player.carry("tool_sterilizing", "spray_tip", last.getWorldPosition()));
    player.rubUntil(
        {10, 10}, [&] { return player.bacteriaLeft() == 0; }, 3);
    ASSERT_EQ(player.bacteriaLeft(), 0);
    run(0.7f);
    // The drag step that ends the step, and the finger lifted in the same frame.
    const Vec2 lifted = finger.position() + Vec2{4, 0};
    input().fingerMoved(0, lifted);
    input().fingerUp(0, lifted);
    step();
    ASSERT_TRUE(player.isFinished("Sterilizing")) << "dragging on should end the step";
    run(1);
    ASSERT_EQ(page.getFinishedSteps(), 1);
    EXPECT_TRUE(player.part("right_sterilizing").isVisible());

    finger.drag(centerOf(spray), player.part("clamp_ear_s").getWorldPosition());
    run(0.5f);
    EXPECT_FALSE(spray.moveAble);
    EXPECT_LE(distance(spray.getPosition(), home), 10.1f) << "the idle hint bobs a tool by 10";
    EXPECT_EQ(page.getFinishedSteps(), 1);
}

// Rubbed too slowly, the cream is used up before the inflammation has gone; the child squeezes the tube again.
TEST_F(Play, SquirrelGivesTheCreamToolBackWhenTheCreamIsUsedUp)
{
    SquirrelPlayer player;
    begin(kPage, player);
    playUntil(player, [&] { return player.hasCream(); });
    ZQSprite& tube = player.part("tool_inflammation");
    ASSERT_FALSE(tube.moveAble) << "the tube waits while its cream is rubbed in";

    finger.down(centerOf(player.part("cream")));
    for (int stroke = 0; stroke < 12 && player.hasCream(); ++stroke) {
        finger.moveBy({stroke % 2 == 0 ? 6.f : -6.f, 0});
        run(0.35f);
    }
    finger.up();
    ASSERT_FALSE(player.hasCream());
    EXPECT_FALSE(player.isFinished("Inflammation"));
    run(0.5f);
    EXPECT_TRUE(tube.moveAble && tube.isEnabled());
    playUntil(player, [&] { return player.isFinished("Inflammation"); });
}

namespace {

const KnownPlayer<SquirrelPlayer> kKnown(kPage);

} // namespace
