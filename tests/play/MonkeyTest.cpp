#include "core/content/StepNames.h"
#include "core/nurse/AnimationObject.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P005_Heal/P005_Heal.h"
#include "play/runner/Play.h"
#include "play/runner/Players.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using Tool = P005_Heal;

Vec2 atMost(Vec2 way, float length)
{
    return way.length() > length ? way.normalized() * length : way;
}

class MonkeyPlayer : public Player {
public:
    using Player::closeUp, Player::isFinished, Player::part, Player::partOf, Player::press, Player::release,
        Player::tap, Player::wait;

    AnimationObject& holder() const { return part<AnimationObject>("ani_monkey"); }
    ZQSkeletonAnimation& monkey() const { return *holder().querySkeleton(); }
    std::string mood() const { return monkey().getAnimationName(1); }
    /// Where a bone of the monkey is, in the world.
    Vec2 bone(std::string_view name) const
    {
        const Bone* found = monkey().findBone(name);
        return holder().getParent()->convertToWorldSpace(holder().getPosition() +
                                                         found->worldPosition() * holder().getScale());
    }
    ZQSprite* forceps() const
    {
        return findBelow<ZQSprite>(*page().getLayout(), [](ZQSprite& each) {
            return each.getSpriteFileName() == "game/P001/forcepsclose03.png";
        });
    }
    bool isInRiver() const { return part("string").getParent() && mood() == "aniHelp"; }
    bool isStunned(const ZQSprite& fish) const { return fish.getSpriteFileName() == "game/P005/comapiranha.png"; }

    void doNextThing() override
    {
        if (ZQLayerJson* picker = closeUp(P005_Heal::kPicker))
            choosePlaster(*picker);
        else if (isInRiver())
            rescue();
        else if (ZQSprite* held = forceps(); held && isShown(*held))
            carryFish(*held);
        else if (part("tool_pull_out_tooth").getChildrenCount() > 0)
            carryTooth();
        else if (ZQSprite* fish = fishWhere([this](ZQSprite& each) { return !isStunned(each); }))
            hammer(*fish);
        else if (ZQSprite* stunned = fishWhere([](ZQSprite&) { return true; }))
            clamp(*stunned);
        else if (ZQSprite* tooth = looseTooth())
            pullOut(*tooth);
        else if (ZQSprite* wound = bareWound())
            cover(*wound);
        else if (ZQSprite* eye = numbered("red_eye_", 2, [](ZQSprite&) { return true; }))
            treat(*eye);
        else if (ZQSprite* droplet = numbered("droplet_", 10, [](ZQSprite& each) { return each.getOpacity() > 0; }))
            dry(*droplet);
        else if (mood() == "aniHappy")
            picture("happy");
    }

    ZQSprite* numbered(std::string_view stem, int count, const std::function<bool(ZQSprite&)>& test) const
    {
        for (int i = 0; i < count; ++i) {
            ZQSprite& each = part(fmt::format("{}{}", stem, i));
            if (isShown(each) && each.numberOfRunningActions() == 0 && test(each))
                return &each;
        }
        return nullptr;
    }
    ZQSprite* fishWhere(const std::function<bool(ZQSprite&)>& test) const { return numbered("piranha_", 2, test); }
    ZQSprite* looseTooth() const
    {
        return numbered("tooth_", 4, [this](ZQSprite& tooth) {
            const int index = tooth.getTag();
            return index > 1 || !isShown(part(fmt::format("piranha_{}", index)));
        });
    }
    ZQSprite* bareWound() const
    {
        return numbered("wound_", 6, [this](ZQSprite& wound) {
            const int index = wound.getTag();
            return index > 3 || !isShown(part(fmt::format("tooth_{}", index)));
        });
    }

    /// Moves the finger until the tool's working point, `offset` from its middle, lies on the target.
    void steer(const Node& tool, Vec2 offset, const std::function<Vec2()>& target,
               const std::function<bool()>& until = nullptr)
    {
        float nearest = distance(centerOf(tool) + offset, target());
        for (int idle = 0; idle < 20 && !(until && until()); ++idle) {
            const Vec2 way = target() - (centerOf(tool) + offset);
            if (way.length() < 2)
                return;
            moveBy(atMost(way, Finger::kSpeed));
            if (const float now = distance(centerOf(tool) + offset, target()); now < nearest) {
                nearest = now;
                idle = 0;
            }
        }
    }

    void rescue()
    {
        picture("river");
        const float target = bone("shoubir-2").x;
        ZQSprite& rope = part("string");
        const float away = target - centerOf(rope).x;
        if (std::abs(away) > 8) {
            if (!press(part("operation_panel_2")))
                return;
            moveBy({away < 0 ? -110.f : 110.f, 0});
            waitUntil([&] { return std::abs(bone("shoubir-2").x - centerOf(rope).x) < 6; }, 8);
            picture("steered");
        } else if (tap(part("button_down"))) {
            waitUntil([this] { return mood() != "aniHelp"; }, 2.8f);
            picture("caught");
        }
    }

    void hammer(const ZQSprite& fish)
    {
        ZQSprite& tool = part("tool_stun_fish");
        if (!press(tool))
            return;
        wait(0.15f);
        steer(
            tool, P005_Heal::kHammerHead, [&] { return centerOf(fish); }, [&] { return !tool.isVisible(); });
        picture("hammering");
        waitUntil([&] { return tool.isVisible(); }, 4);
        picture("stunned");
    }

    void clamp(const ZQSprite& fish)
    {
        ZQSprite& tool = part("tool_clamp_fish");
        if (!press(tool))
            return;
        wait(0.15f);
        steer(
            tool, P005_Heal::kClampJaws, [&] { return centerOf(fish); }, [this] { return isShown(*forceps()); });
        picture("clamped");
    }

    void carryFish(ZQSprite& held)
    {
        if (!press(held))
            return;
        const ZQSprite& dish = part("dish_small");
        moveBy({held.getScaleX() > 0 ? 40.f : -40.f, 0});
        wait(0.3f);
        picture("pulled");
        steer(
            held, {}, [&] { return centerOf(dish); }, [&] { return !held.isVisible(); });
        wait(0.4f);
        picture("fish-on-dish");
    }

    void pullOut(const ZQSprite& tooth, float linger = 0.4f)
    {
        ZQSprite& tweezers = part("tool_pull_out_tooth");
        if (!press(tweezers))
            return;
        wait(0.15f);
        steer(
            tweezers, P005_Heal::kTweezersTip, [&] { return centerOf(tooth); },
            [&] { return tweezers.getChildrenCount() > 0; });
        picture("tooth");
        carryTooth(false, linger);
    }

    void carryTooth(bool pressFirst = true, float linger = 0.4f)
    {
        ZQSprite& tweezers = part("tool_pull_out_tooth");
        if (pressFirst && !press(tweezers))
            return;
        wait(0.3f);
        const ZQSprite& dish = part("dish_small");
        steer(
            tweezers, P005_Heal::kTweezersTip, [&] { return centerOf(dish); },
            [&] { return tweezers.getChildrenCount() == 0; });
        wait(linger);
        picture("tooth-on-dish");
    }

    void cover(const ZQSprite& wound)
    {
        ZQSprite& tin = part("tool_treating_wound");
        if (!press(tin))
            return;
        wait(0.15f);
        steer(
            tin, {}, [&] { return centerOf(wound); }, [&] { return !wound.isVisible(); });
    }

    void choosePlaster(const ZQLayerJson& picker)
    {
        wait(0.6f);
        picture("picker");
        int placed = 0;
        for (int i = 0; i < 6; ++i)
            placed += isShown(part(fmt::format("wound_{}", i))) ? 0 : 1;
        tap(partOf(picker, fmt::format("band_{}", placed % 9)));
        wait(1.2f);
        picture("plaster");
    }

    void treat(const ZQSprite& eye)
    {
        ZQSprite& drops = part("tool_eye_drops");
        if (!press(drops))
            return;
        moveBy({0, 30});
        wait(1);
        picture("close-up");
        const auto nozzle = [&] {
            const Rect box = drops.getContentRectInWorld();
            return Vec2{box.center().x, box.top()} - centerOf(drops);
        };
        steer(
            drops, nozzle(), [&] { return centerOf(eye); }, [&] { return !drops.moveAble; });
        wait(2.2f);
        picture("drop");
        waitUntil([&] { return !eye.isVisible(); }, 3);
    }

    void dry(const ZQSprite& first)
    {
        ZQSprite& drier = part("tool_air_drying");
        if (!press(drier))
            return;
        wait(0.15f);
        const ZQSprite* droplet = &first;
        while (droplet && drier.moveAble) {
            steer(
                drier, P005_Heal::kDrierMouth, [&] { return centerOf(*droplet); },
                [&] { return droplet->getUserTag() == P005_Heal::kDone; });
            picture("drying");
            droplet = numbered("droplet_", 10, [](ZQSprite& each) { return each.getUserTag() != P005_Heal::kDone; });
        }
    }
};

class Monkey : public Play {
public:
    Monkey() : page(begin(P005_Heal::kPage, player)) {}

    ZQSprite& part(std::string_view name) const { return player.part(name); }
    const MedicalRecord& record(std::string_view step) const
    {
        return *std::ranges::find(page.getRecords(), step, &MedicalRecord::name);
    }
    bool isInTray(std::string_view tool) const
    {
        return distance(part(tool).getPosition(), part(tool).getSavedPosition()) < 1;
    }
    bool isHinting() const
    {
        return findBelow<ZQSprite>(*page.getLayout(), [](ZQSprite& glove) {
            return glove.getSpriteFileName() == "game/commond/glove_1.png" && glove.isVisible();
        });
    }
    void playUntilOnTheBank()
    {
        playUntil(player, [this] { return part("tool_stun_fish").isEnabled() && isInTray("tool_stun_fish"); });
    }
    /// After the picker was closed: it takes no strip, and opens again for the next wound.
    void checkClosedPicker(const ZQLayerJson& picker, int wounds);

    MonkeyPlayer player;
    PBase& page;
};

} // namespace

TEST_F(Play, Monkey)
{
    MonkeyPlayer player;
    playThrough(P005_Heal::kPage, "monkey", player);
}

TEST_F(Monkey, RopeRestsAtItsEndsAndAMissComesBack)
{
    ZQSprite& rope = part("string");
    ZQSprite& handle = part("operation_panel_2");
    const float top = rope.getPosition().y;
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
    finger.tap(centerOf(part("button_down")));
    run(0.7f);
    EXPECT_LT(halfWay.y, top);
    EXPECT_EQ(part("button_down").getSpriteFileName(), "game/P005/lower-on.png");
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
    player.steer(
        hammer, P005_Heal::kHammerHead, [&] { return centerOf(fish); }, [&] { return !hammer.isVisible(); });
    player.release();
    ASSERT_TRUE(runUntil([&] { return hammer.isVisible(); }, 4));

    finger.down(centerOf(part("tool_pull_out_tooth")));
    finger.moveBy({0, 30});
    run(0.6f);
    EXPECT_TRUE(isInTray("tool_stun_fish"));
    EXPECT_TRUE(page.isEnabled()) << "the hammer has landed while the tweezers are held";
    finger.up();
    run(0.6f);
    EXPECT_TRUE(hammer.moveAble);
}

TEST_F(Monkey, FinishedToolIsLockedAtOnceAndStaysInTheTray)
{
    ZQSprite& tweezers = part("tool_pull_out_tooth");
    playUntil(player, [&] { return record(steps::kPullOutTooth).count == 1 && !tweezers.getChildrenCount(); });
    run(1);
    ZQSprite* last = player.looseTooth();
    ASSERT_NE(last, nullptr);
    player.pullOut(*last, 0);
    ASSERT_TRUE(record(steps::kPullOutTooth).finished);
    EXPECT_FALSE(tweezers.moveAble) << "a release in this very step must not find it draggable";
    player.release();
    run(1);

    finger.down(centerOf(tweezers));
    finger.moveBy({0, 150});
    run(1.5f);
    EXPECT_TRUE(isInTray("tool_pull_out_tooth"));
    EXPECT_FALSE(isHinting());
    finger.up();
}

TEST_F(Monkey, ClosedPickerTakesNoStripAndOpensAgain)
{
    playUntil(player, [this] { return player.closeUp(P005_Heal::kPicker); });
    run(0.6f);
    const ZQLayerJson& picker = *player.closeUp(P005_Heal::kPicker);
    const int wounds = record(steps::kTreatingWound).count;
    finger.tap(centerOf(*picker.find("button_close")));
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
    EXPECT_EQ(player.closeUp(P005_Heal::kPicker), nullptr);
    ASSERT_NE(running(), nullptr);
    pressBackKey();
    EXPECT_TRUE(runUntil([] { return running() == nullptr; }, 3)) << "with nothing open, the back key leaves";
}

void Monkey::checkClosedPicker(const ZQLayerJson& picker, int wounds)
{
    finger.tap(centerOf(*picker.find("band_4")));
    run(1.5f);
    EXPECT_EQ(record(steps::kTreatingWound).count, wounds);
    EXPECT_EQ(player.closeUp(P005_Heal::kPicker), nullptr);

    ZQSprite& tin = part("tool_treating_wound");
    finger.down(centerOf(tin));
    finger.moveTo(centerOf(part("wound_4")));
    run(1);
    EXPECT_NE(player.closeUp(P005_Heal::kPicker), nullptr);
    finger.up();
}

namespace {

const KnownPlayer<MonkeyPlayer> kKnown(P005_Heal::kPage);

} // namespace
