#include "play/runner/Play.h"
#include "play/runner/Players.h"

#include "core/router/Middle.h"
#include "engine/system/Random.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/Steps.h"
#include "services/ui/VDModalDialog.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPage = P008_Heal::kPage;
constexpr const char* kPadlock = "game/json/P008_LockJson.json";
constexpr const char* kChain = "game/json/P008_ChainJson.json";
constexpr const char* kPlasters = "game/json/P008_CutNurse.json";
constexpr int kWoundPictureTag = P008_Heal::kWoundPictureTag;
constexpr int kWoundFrameTag = P008_Heal::kWoundFrameTag;

class PandaPlayer : public Player {
public:
    using Player::carry, Player::closeUp, Player::isFinished, Player::part, Player::partOf, Player::tap,
        Player::release;

    void doNextThing() override
    {
        if (ZQLayerJson* padlock = closeUp(kPadlock))
            turnDial(*padlock);
        else if (ZQLayerJson* plasters = closeUp(kPlasters))
            choosePlaster(*plasters);
        else if (ZQLayerJson* chain = closeUp(kChain))
            sawThrough(*chain);
        else if (!isFinished("OpenLock"))
            carry("screwdriver", part("door_1").getWorldPosition());
        else if (!isFinished("ExpellingChain"))
            carry("saw", centerOf(part("fetter_1")));
        else if (ZQSprite* wound = bareWound())
            carry("strip", centerOf(*wound));
        else if (ZQSprite* blot = dirtyBlot())
            wipe(*blot);
        else if (!isFinished("Food2"))
            feed("food_2", "Food2");
        else if (ZQSprite* healed = healedWound())
            tap(*healed);
        else if (!isFinished("Food1"))
            feed("food_1", "Food1");
        else
            watchTheEnd();
    }

    ZQSprite* bareWound() const
    {
        return firstOf("wound0", 3, [](ZQSprite& wound) {
            return wound.getChildByTag<ZQSprite>(kWoundPictureTag)->getSpriteFileName().ends_with("wound.png");
        });
    }

    ZQSprite* healedWound() const
    {
        return firstOf("wound0", 3, [](ZQSprite& wound) { return isShown(*wound.getChildByTag(kWoundFrameTag)); });
    }

private:
    ZQSprite* dirtyBlot() const { return firstOf("blot0", 4, isDirty); }
    static bool isDirty(ZQSprite& blot) { return blot.getOpacity() > P008_Heal::kBlotGoneOpacity; }

    /// Goes round until the screwdriver trembles, and rests there.
    void turnDial(ZQLayerJson& padlock)
    {
        wait(0.6f);
        if (isFinished("OpenLock"))
            return;
        picture("padlock");
        const Vec2 middle = centerOf(partOf(padlock, "lockaid"));
        const Vec2 handle{-160, 0};
        press(middle + handle);
        for (float degrees = 5; degrees < 400 && !isFinished("OpenLock"); degrees += 5) {
            moveTo(middle + handle.rotated(toRadians(degrees)));
            if (partOf(padlock, "screwdriver_1").numberOfRunningActions() > 0)
                waitUntil([&] { return isFinished("OpenLock"); }, 1);
        }
        wait(0.35f);
        picture("padlock-open");
    }

    void sawThrough(ZQLayerJson& chain)
    {
        ZQSprite& saw = partOf(chain, "saw_1");
        wait(1.3f);
        if (isFinished("ExpellingChain"))
            return;
        picture("chain");
        if (!press(saw))
            return;
        const auto isCut = [&] { return isFinished("ExpellingChain"); };
        for (int round = 0; round < 4 && !isCut(); ++round) {
            bring(partOf(chain, "dstRect"), centerOf(partOf(chain, "srcRect")), isCut);
            rubUntil({0, 50}, isCut, 2.5f);
            picture("sawing");
        }
    }

    void choosePlaster(ZQLayerJson& plasters)
    {
        wait(0.6f);
        picture("plasters");
        if (closeUp(kPlasters))
            tap(partOf(plasters, fmt::format("strip{}", 1 + randomInt(6))));
    }

    void wipe(ZQSprite& blot)
    {
        if (!carry("hanky", centerOf(blot)))
            return;
        rubUntil({30, 0}, [&] { return blot.getOpacity() < 200; });
        picture("wiping");
        rubUntil({30, 0}, [&] { return !isDirty(blot); });
    }

    void feed(const std::string& food, std::string_view step)
    {
        if (!press(part(food)))
            return;
        bring(part(food + "Rect"), centerOf(part("mouth")));
        wait(0.2f);
        picture(food);
        rubUntil(
            {20, 0}, [&] { return isFinished(step); }, 1.3f);
        picture(food + "-bitten");
    }

    void watchTheEnd()
    {
        wait(0.3f);
        picture("happy");
    }
};

int countShownDialogs(const Node& page)
{
    return static_cast<int>(std::ranges::count_if(
        page.getChildren(), [](Node* child) { return dynamic_cast<VDModalDialog*>(child) && child->isVisible(); }));
}

} // namespace

TEST_F(Play, Panda)
{
    PandaPlayer player;
    playThrough(kPage, "panda", player);
}

TEST_F(Play, PandaAsksForTheScrewdriverFirst)
{
    PandaPlayer player;
    begin(kPage, player);
    const Vec2 sawHome = player.part("saw").getPosition();
    const Vec2 screwdriverHome = player.part("screwdriver").getPosition();

    player.carry("saw", centerOf(player.part("fetter_1")));
    EXPECT_EQ(player.part("saw").getPosition(), sawHome);
    EXPECT_TRUE(runUntil([&] { return player.part("screwdriver").getPosition().y > screwdriverHome.y + 20; }, 1));

    player.release();
    run(1);
    EXPECT_LT(distance(player.part("screwdriver").getPosition(), screwdriverHome), 0.1f);
}

TEST_F(Play, PandaOpensOneCloseUpForAFlyingStrip)
{
    PandaPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.isFinished("OpenLock"); });
    run(2);
    ZQSprite& strip = player.part("strip");
    const Vec2 stripHome = strip.getPosition();
    ZQSprite* wound = player.bareWound();

    // While it flies, the child drags it again, and then takes the saw to the chain.
    finger.down(centerOf(strip));
    run(0.2f);
    finger.jumpTo(centerOf(*wound));
    finger.moveBy({2, 0});
    finger.up();
    finger.drag(centerOf(strip), centerOf(strip) + Vec2{30, 0});
    finger.drag(centerOf(player.part("saw")), centerOf(player.part("fetter_1")), 30);
    run(2);
    EXPECT_EQ(countShownDialogs(page), 1);
    ASSERT_TRUE(player.closeUp(kPlasters));

    player.tap(player.partOf(*player.closeUp(kPlasters), "close"));
    run(1);
    EXPECT_EQ(countShownDialogs(page), 0);
    EXPECT_EQ(player.bareWound(), wound);
    EXPECT_LE(distance(strip.getPosition(), stripHome), 10.1f) << "the idle hint bobs a tool by 10";
    playUntil(player, [&] { return player.isFinished("CutNurse"); });
}

TEST_F(Play, PandaCountsAStepWhoseToolIsSentHomeAtOnce)
{
    PandaPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.isFinished("CutNurse"); });
    run(0.4f);
    ASSERT_EQ(page.getFinishedSteps(), 2);
    player.tap(player.part("strip"));
    ASSERT_TRUE(page.isFlyingHome(&player.part("strip"))) << "the strip should be on its way home";
    run(1);
    EXPECT_EQ(page.getFinishedSteps(), 3);
    EXPECT_TRUE(isTicked(player.part("strip")));

    // The player lets go of the hanky with the stroke that clears the last blot.
    playUntil(player, [&] { return player.isFinished("CleaningBlot"); });
    run(1);
    EXPECT_EQ(page.getFinishedSteps(), 4);
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(player.part(fmt::format("blot0{}", number)).getOpacity(), 0) << "a stain stays of blot " << number;
}

TEST_F(Play, PandaKeepsAPlasterOnUntilTheWoundHasHealed)
{
    PandaPlayer player;
    begin(kPage, player);
    ZQSprite& wound = *player.bareWound();
    playUntil(player, [&] { return wound.getChildByTag(kWoundPictureTag)->numberOfRunningActions() > 0; });
    run(1);
    player.tap(wound);
    run(1);
    EXPECT_TRUE(wound.isVisible());
    run(1);
    player.tap(wound);
    run(1);
    EXPECT_FALSE(wound.isVisible());
}

// The back key closes the plaster close-up as its close button does, and never costs the child a finished step; only
// with nothing open does it leave the game.
TEST_F(Play, PandaBackKeyClosesThePlastersFirst)
{
    PandaPlayer player;
    PBase& page = begin(kPage, player);
    playUntil(player, [&] { return player.closeUp(kPlasters) != nullptr; });
    const int finished = page.getFinishedSteps();
    EXPECT_GE(finished, 2);
    run(1);
    pressBackKey();
    run(1);
    EXPECT_EQ(running(), &page);
    EXPECT_EQ(countShownDialogs(page), 0);
    EXPECT_EQ(page.getFinishedSteps(), finished);
    EXPECT_TRUE(player.bareWound()) << "the wound waits for a plaster, as after the close button";

    pressBackKey();
    waitFor<Middle>();
}

namespace {

const KnownPlayer<PandaPlayer> kKnown(kPage);

} // namespace
