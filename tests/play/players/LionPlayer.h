/*
 * Treats the lion's teeth: a swipe at the aching lion, then pulling and replacing bad teeth,
 * cleaning out a cavity, brushing, and picking food from between the teeth. Each call of
 * doNextThing looks first for an open close-up, then at the running animation, and only in "aniUp"
 * uses the tools. Work already in hand, a gripped tooth or a carried piece of food, goes before
 * the next tool. A step may open a close-up or grip a tooth and leave the rest to the following
 * call.
 */
#pragma once

#include "core/content/StepNames.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/common/Steps.h"
#include "play/runner/Play.h"

namespace lion {

using namespace engine;

constexpr std::string_view kPicker = "game/json/P001_TeethJson.json";
constexpr std::string_view kCavity = "game/json/P001_ToothCavityJson.json";
// Shared by pulled teeth and picked food: both are brought to this one point to be dropped.
constexpr Vec2 kOverTheDish{170, 230};

class LionPlayer : public Player {
public:
    using Player::closeUp, Player::isFinished, Player::part;

    // The skeleton below "ani" is used unchecked, so it must exist whenever the mood is asked for.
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
    // The tools are tried in a fixed order, each until its progress is recorded or ticked. When
    // all are done only the picture is taken.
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
        // The swipe starts 20 right of the middle and 90 below it, and ends 30 right and 40 above.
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

    // A tooth or piece of food that has been taken out hangs under another parent, so the parent
    // tells whether it is still in place.
    bool isInMouth(const Node& node) const { return node.getParent() == page().getLayout(); }

    void gripTooth()
    {
        // tooth02bad is taken first; tooth07bad follows once the first has left the layout. With
        // neither in place nothing is pressed.
        const ZQSprite& tooth = isInMouth(part("tooth02bad")) ? part("tooth02bad") : part("tooth07bad");
        if (isInMouth(tooth) && press(part("forceps")))
            bring(part("forcepsRect"), centerOf(tooth), [this] { return isShown(part("forcepsclose")); });
    }

    void pullTooth()
    {
        ZQSprite& forceps = part("forcepsclose");
        // The gripped tooth is hidden but not yet removed, so a hidden tooth02bad still in the
        // layout means the upper one. The name is fixed now because the pull changes these signs.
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
        // While tooth07bad is still in place the gold tooth is chosen, and after it is gone the
        // heart, so the two gaps get different teeth.
        tap(partOf(picker, isInMouth(part("tooth07bad")) ? "toothGold" : "toothHeart"));
        wait(0.7f);
    }

    void reachCavity()
    {
        const ZQSprite& cavity = isShown(part("cavityUpper")) ? part("cavityUpper") : part("cavityLower");
        if (!press(part("fillingtool")))
            return;
        // No stop test is given: the cavity close-up that this leads to is handled by the next
        // call.
        bring(part("fillingRect"), centerOf(cavity));
        wait(0.3f);
    }

    void rubDecayAway(const ZQLayerJson& cavity)
    {
        wait(0.6f);
        picture("cavity");
        const Vec2 middle = centerOf(cavity);
        press(middle + Vec2{-80, 70});
        // One unbroken stroke along three rows, at 70 and 10 above the middle and 55 below it,
        // each 160 wide.
        for (const Vec2 corner : {Vec2{80, 70}, {80, 10}, {-80, 10}, {-80, -55}, {80, -55}}) {
            moveTo(middle + corner);
            picture("rubbing");
        }
        wait(0.7f);
    }

    ZQSprite* firstLeft(std::string_view suffix) const
    {
        const ZQLayerJson& layout = *page().getLayout();
        // Marks are found by the end of their layout key. One faded to kTartarGoneOpacity or less
        // counts as cleaned, the same limit at which scrubTartar stops waiting, so it is not
        // picked again.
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
        // The foam is set 25 units left of the stain's middle before the rubbing begins.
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
            // Being out of the mouth is not enough: the food must also be unrotated and still.
            // Food that is dropped has to fail this test, as pickFood uses it to see the end of
            // the drop.
            return !isInMouth(food) && food.getRotation() == 0 && food.numberOfRunningActions() == 0;
        });
    }

    void pickFood()
    {
        if (!press(part("tweezers")))
            return;
        // If a piece is already carried from an earlier call, the stop test holds from the start
        // and the way to the dish follows.
        if (const ZQSprite* food = foodWhere([this](ZQSprite& each) { return isInMouth(each); }))
            bring(part("tweezerRect"), centerOf(*food), [this] { return carriedFood(); });
        // The food is drawn out slowly to the left, 60 units at a speed of 4, before being carried
        // to the dish.
        moveBy({-60, 0}, 4);
        picture("carrying");
        bring(part("tweezerRect"), kOverTheDish, [this] { return !carriedFood(); });
        wait(0.45f);
        picture("served");
    }
};

} // namespace lion
