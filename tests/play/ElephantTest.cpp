#include "games/P006_Heal/P006_Heal.h"
#include "play/runner/Play.h"
#include "play/runner/Players.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPage = P006_Heal::kPage;
constexpr const char* kLeftNostril = "game/json/P006_HealSnotleft.json";
constexpr const char* kRightNostril = "game/json/P006_HealSnotright.json";

class ElephantPlayer : public Player {
public:
    using Player::closeUp, Player::isFinished, Player::part;

    void doNextThing() override
    {
        if (ZQLayerJson* left = closeUp(kLeftNostril))
            suck(*left, "aurilave", "nose_1");
        else if (ZQLayerJson* right = closeUp(kRightNostril))
            suck(*right, "dropperright", "nose_2");
        else if (!isFinished("CatchMouse"))
            trapMouse();
        else if (!isFinished("NoseInSnivel"))
            openNostril();
        else if (!isFinished("ReducingTumor"))
            dripOnTumour();
        else if (!isFinished("ShaveVibrissa"))
            shave();
        else if (!isFinished("RemoveAnt"))
            pickAnt();
        else if (!isFinished("WashNose"))
            wash();
        else
            watchTheEnd();
    }

private:
    ZQSprite* take(std::string_view name)
    {
        ZQSprite& tool = part(name);
        if (!tool.moveAble || !press(tool))
            return nullptr;
        wait(0.15f);
        return &tool;
    }

    ZQSprite* firstShown(std::string_view stem, int count) const
    {
        for (int number = 1; number <= count; ++number) {
            if (ZQSprite& each = part(fmt::format("{}{}", stem, number)); each.getParent() && isShown(each))
                return &each;
        }
        return nullptr;
    }

    /// The right one first, coming from the side.
    void openNostril()
    {
        ZQSprite* tool = take("aurilave");
        if (!tool)
            return;
        const bool isRight = part("bitiright").isVisible();
        const Vec2 nostril = centerOf(part(isRight ? "bitiright" : "bitileft"));
        const auto isGone = [tool] { return !tool->isVisible(); };
        bring(*tool, {nostril.x + (isRight ? 60 : -60), 100}, isGone);
        bring(*tool, nostril, isGone);
    }

    void suck(ZQLayerJson& view, std::string_view toolName, const std::string& nostril)
    {
        ZQSprite& tool = partOf(view, toolName);
        wait(0.9f);
        picture(nostril);
        if (!tool.moveAble || !press(tool))
            return;
        bring(tool, centerOf(partOf(view, nostril)), [&] { return !tool.moveAble; });
        wait(0.7f);
        picture(nostril + "-sucking");
    }

    void trapMouse()
    {
        ZQSprite* trap = take("rattrap");
        if (!trap)
            return;
        const auto isCaught = [trap] { return trap->getOpacity() == 0; };
        if (!isCaught()) {
            waitUntil([this] { return !firstShown("mouse", 3); }, 2);
            waitUntil([this] { return firstShown("mouse", 3); }, 3.5f);
            wait(0.45f);
            picture("mouse");
            if (ZQSprite* mouse = firstShown("mouse", 3))
                bring(*trap, centerOf(*mouse), isCaught);
            wait(0.4f);
            picture("mouse-caught");
        }
        if (isCaught())
            bring(*trap, centerOf(part("dish")), [this] { return isFinished("CatchMouse"); });
    }

    void dripOnTumour()
    {
        ZQSprite* tumour = firstShown("tumor", 4);
        ZQSprite* dropper = tumour ? take("dropper") : nullptr;
        if (!dropper)
            return;
        bring(part("dropperTip"), centerOf(*tumour), [dropper] { return !dropper->moveAble; });
        wait(0.7f);
        picture("dripping");
    }

    void shave()
    {
        ZQSprite* whisker = firstShown("whisker", 10);
        if (!whisker || !take("shaver"))
            return;
        bring(part("shaverTip"), centerOf(*whisker));
        picture("shaving");
        const auto isShaved = [whisker] { return !whisker->isVisible(); };
        rubUntil({15, 0}, isShaved, 3);
    }

    void pickAnt()
    {
        ZQSprite* tweezers = take("tweezers");
        if (!tweezers)
            return;
        const auto holdsAnt = [tweezers] { return tweezers->getSpriteFileName() == P006_Heal::kTweezersWithAnt; };
        for (const char* name : {"ant1", "ant2", "ant3"}) {
            if (part(name).getParent())
                bring(part("tweezersTip"), centerOf(part(name)), holdsAnt);
        }
        wait(0.7f);
        picture("ant-held");
        bring(*tweezers, centerOf(part("dishant")), [&] { return !holdsAnt(); });
    }

    void wash()
    {
        ZQSprite* pipe = take("waterpipe");
        if (!pipe)
            return;
        bring(part("nozzle"), centerOf(part("w2")), [pipe] { return !pipe->moveAble; });
        wait(1.8f);
        picture("washing");
    }

    void watchTheEnd()
    {
        wait(1.2f);
        picture("happy");
    }
};

} // namespace

TEST_F(Play, Elephant)
{
    ElephantPlayer player;
    playThrough(kPage, "elephant", player);
}

TEST_F(Play, ElephantLocksTheAurilaveAfterTheLeftNostrilComesSecond)
{
    ElephantPlayer player;
    begin(kPage, player);
    ZQSprite& aurilave = player.part("aurilave");
    playUntil(player, [&] { return player.isFinished("NoseInSnivel"); });
    ASSERT_TRUE(player.closeUp(kLeftNostril));
    run(4);

    finger.drag(centerOf(aurilave), centerOf(aurilave) + Vec2{0, 200});
    run(1);
    EXPECT_LT(distance(aurilave.getPosition(), aurilave.getSavedPosition()), 0.1f);
    EXPECT_TRUE(player.part("right_aurilave").isVisible());
}

TEST_F(Play, ElephantsOwnRecordsCountBesideThePagesAndAMissIsNoOtherRecord)
{
    ElephantPlayer player;
    auto& game = static_cast<P006_Heal&>(begin(kPage, player));
    LMedicalRecord* mouse = game.findMedicalRecordL("CatchMouse");
    ASSERT_NE(mouse, nullptr);
    EXPECT_NE(mouse, game.findMedicalRecord("CatchMouse")) << "the game's own, not the page's";
    EXPECT_EQ(game.getCurrentMedicalRecordL(), mouse);
    expectError("the game keeps no step \"CatchMice\" of its own");
    EXPECT_EQ(game.findMedicalRecordL("CatchMice"), nullptr);
    EXPECT_EQ(game.getCurrentMedicalRecordL(), mouse);
    EXPECT_NE(game.findMedicalRecordL("SuckSnot"), nullptr) << "a count the page does not keep";

    playUntil(player, [&] { return player.isFinished("CatchMouse"); });
    EXPECT_TRUE(mouse->finished);
    EXPECT_EQ(mouse->state, heal_state::Done);
}

namespace {

const KnownPlayer<ElephantPlayer> kKnown(kPage);

} // namespace
