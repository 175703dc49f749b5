#include "core/content/StepNames.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/common/Steps.h"
#include "play/runner/Play.h"
#include "play/runner/Players.h"

using namespace engine;

namespace {

constexpr std::string_view kPicker = "game/json/P001_TeethJson.json";
constexpr std::string_view kCavity = "game/json/P001_ToothCavityJson.json";
constexpr Vec2 kOverTheDish{170, 230};

class LionPlayer : public Player {
public:
    using Player::closeUp, Player::isFinished, Player::part;

    std::string mood() const { return findBelow<ZQSkeletonAnimation>(part("ani"))->getAnimationName(); }

    void doNextThing() override
    {
        if (ZQLayerJson* picker = closeUp(kPicker))
            chooseTooth(*picker);
        else if (ZQLayerJson* cavity = closeUp(kCavity))
            rubDecayAway(*cavity);
        else if (mood() == "aniToothache")
            swipe();
        else if (mood() != "aniUp")
            watch();
        else if (isShown(part("forcepsclose")))
            pullTooth();
        else if (carriedFood())
            pickFood();
        else
            takeNextTool();
    }

private:
    void takeNextTool()
    {
        picture("open");
        if (!isFinished(steps::kToothForceps))
            gripTooth();
        else if (!isFinished(steps::kFillingTool))
            reachCavity();
        else if (!isTicked(part("toothbrush")))
            brushStain();
        else if (!isFinished(steps::kToothbrushB))
            scrubTartar();
        else if (!isFinished(steps::kTweezers))
            pickFood();
    }

    void swipe()
    {
        waitUntil([this] { return part("ani").getChildAt(1)->isVisible(); }, 4);
        picture("swipe");
        press(centerOf(part("ani")) + Vec2{20, -90});
        moveBy({10, 130});
    }

    void watch()
    {
        if (mood() == "aniHappy")
            picture("happy");
        else if (mood() == "aniWash")
            picture(isShown(part("water")) ? "spit" : "rinse");
    }

    bool isInMouth(const Node& node) const { return node.getParent() == page().getLayout(); }

    void gripTooth()
    {
        const ZQSprite& tooth = isInMouth(part("tooth02bad")) ? part("tooth02bad") : part("tooth07bad");
        if (isInMouth(tooth) && press(part("forceps")))
            bring(part("forcepsRect"), centerOf(tooth), [this] { return isShown(part("forcepsclose")); });
    }

    void pullTooth()
    {
        ZQSprite& forceps = part("forcepsclose");
        const std::string jaw = isInMouth(part("tooth02bad")) && !isShown(part("tooth02bad")) ? "upper" : "lower";
        picture("grip-" + jaw);
        if (!press(forceps))
            return;
        moveBy({0, -30}, 30);
        wait(0.5f);
        picture("pulled-" + jaw);
        bring(part("heldTooth"), kOverTheDish, [&] { return !isShown(forceps); });
        wait(0.45f);
        picture("dropped-" + jaw);
    }

    void chooseTooth(const ZQLayerJson& picker)
    {
        wait(0.6f);
        picture("picker");
        tap(partOf(picker, isInMouth(part("tooth07bad")) ? "toothGold" : "toothHeart"));
        wait(0.7f);
    }

    void reachCavity()
    {
        const ZQSprite& cavity = isShown(part("cavityUpper")) ? part("cavityUpper") : part("cavityLower");
        if (!press(part("fillingtool")))
            return;
        bring(part("fillingRect"), centerOf(cavity));
        wait(0.3f);
    }

    void rubDecayAway(const ZQLayerJson& cavity)
    {
        wait(0.6f);
        picture("cavity");
        const Vec2 middle = centerOf(cavity);
        press(middle + Vec2{-80, 70});
        for (const Vec2 corner : {Vec2{80, 70}, {80, 10}, {-80, 10}, {-80, -55}, {80, -55}}) {
            moveTo(middle + corner);
            picture("rubbing");
        }
        wait(0.7f);
    }

    ZQSprite* firstLeft(std::string_view suffix) const
    {
        const ZQLayerJson& layout = *page().getLayout();
        return findBelow<ZQSprite>(layout, [&](ZQSprite& mark) {
            return layout.getSubKeyByNode(&mark).ends_with(suffix) && mark.isVisible() &&
                   mark.getOpacity() > P001_Heal::kTartarGoneOpacity;
        });
    }

    void scrubTartar()
    {
        ZQSprite* tartar = firstLeft("tartar");
        if (!tartar || !press(part("toothbrushb")))
            return;
        bring(part("brushHead"), centerOf(*tartar));
        wait(0.6f);
        picture("tartar");
        waitUntil([tartar] { return tartar->getOpacity() <= P001_Heal::kTartarGoneOpacity; }, 4);
    }

    void brushStain()
    {
        ZQSprite* stain = firstLeft("dont");
        if (!stain || !press(part("toothbrush")))
            return;
        bring(part("foam"), centerOf(*stain) - Vec2{25, 0});
        rubUntil(
            {20, 0}, [stain] { return !stain->isVisible(); }, 2);
        picture("brushing");
    }

    ZQSprite* foodWhere(const std::function<bool(ZQSprite&)>& test) const
    {
        for (const char* name : {"food01", "food02", "food03"}) {
            if (test(part(name)))
                return &part(name);
        }
        return nullptr;
    }

    ZQSprite* carriedFood() const
    {
        return foodWhere([this](ZQSprite& food) {
            return !isInMouth(food) && food.getRotation() == 0 && food.numberOfRunningActions() == 0;
        });
    }

    void pickFood()
    {
        if (!press(part("tweezers")))
            return;
        if (const ZQSprite* food = foodWhere([this](ZQSprite& each) { return isInMouth(each); }))
            bring(part("tweezerRect"), centerOf(*food), [this] { return carriedFood(); });
        moveBy({-60, 0}, 4);
        picture("carrying");
        bring(part("tweezerRect"), kOverTheDish, [this] { return !carriedFood(); });
        wait(0.45f);
        picture("served");
    }
};

class Lion : public Play {
public:
    Lion() : page(begin(P001_Heal::kPage, player)) {}

    bool isInTray(std::string_view tool) const
    {
        return distance(player.part(tool).getPosition(), player.part(tool).getSavedPosition()) < 1;
    }
    ZQLayerJson& playUntilOpen(std::string_view file)
    {
        playUntil(player, [&] { return player.closeUp(file); });
        run(0.6f);
        return *player.closeUp(file);
    }

    LionPlayer player;
    PBase& page;
};

} // namespace

TEST_F(Play, Lion)
{
    LionPlayer player;
    playThrough(P001_Heal::kPage, "lion", player);
}

TEST_F(Lion, OpensOnlyForALongSwipeUpTheMuzzle)
{
    const Rect muzzle = player.part("ani").getContentRectInWorld();
    const Vec2 low{700, muzzle.y + 5};
    finger.drag(low, low + Vec2{0, 80});
    finger.drag(low + Vec2{0, 200}, low);
    finger.drag({700, muzzle.top() - 10}, {700, muzzle.top() + 85});
    finger.drag(low - Vec2{0, 10}, low + Vec2{0, 200});
    EXPECT_EQ(player.mood(), "aniToothache");

    finger.drag(low, low + Vec2{0, 81});
    EXPECT_EQ(player.mood(), "aniMouth67");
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
    EXPECT_EQ(page.getLayout()->getChildrenCount(), before + 1);
}

TEST_F(Lion, ClosedPickerLeavesASpareToothAndClosedCavityStays)
{
    finger.tap(centerOf(*playUntilOpen(kPicker).find("close")));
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
    EXPECT_EQ(running(), &page);

    pressBackKey();
    hub.waitUntilHome();
}

TEST_F(Lion, ToolLetGoDuringTheRinseGoesHomeAndFallsSilent)
{
    playUntil(player, [this] { return player.isFinished(steps::kToothbrush); });
    ASSERT_TRUE(runUntil([this] { return page.isEnabled(); }));
    finger.down(centerOf(player.part("toothbrushb")));
    finger.moveBy({0, 100}, 50);
    ASSERT_TRUE(isSounding("P001:toothbrush_1_1"));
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
    EXPECT_TRUE(runUntil([this] { return !isInTray("toothbrushb") || !isInTray("tweezers"); }, 5));
}

namespace {

const KnownPlayer<LionPlayer> kKnown(P001_Heal::kPage);

} // namespace
