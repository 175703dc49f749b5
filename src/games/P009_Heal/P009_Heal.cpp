/*
 * Builds the page and keeps it going until the crocodile is happy. init() sets up the scene, the
 * step records, the tools and the two skeletons in that order, and returns false where one fails.
 * From then on updatePoint() keeps eyes, wounds and hook on the bones, while update(), when
 * scheduled, drives the sawing and the falling net. Once the finished steps reach the heal count,
 * the happy animation starts, and its completion ends the game.
 */
#include "games/P009_Heal/P009_Heal.h"

#include "core/content/StepNames.h"
#include "core/page/TTip.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kSteps = 4;
constexpr int kWoundSlots = 4;
constexpr const char* kWoundPicture = "game/P009/redwound.png";
constexpr const char* kHookBone = "hook";
/// The wound by the hook rides the hook, this far up and to the right.
constexpr const char* kHookWound = "redwound04";
constexpr Vec2 kHookWoundOffset{20, 20};

ZQSkeletonAnimation* createCrocodile(std::string_view name)
{
    const std::string path = fmt::format("game/skeleton/crocodile/{}", name);
    return ZQSkeletonAnimation::createWithFile(path + ".json", path + ".atlas", 1);
}

} // namespace

P009_Heal::~P009_Heal()
{
    TTip::end();
}

bool P009_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {"game/skeleton/crocodile/crocodile1", "game/skeleton/crocodile/crocodile2",
                               "game/skeleton/scissors/scissors"});
    if (!PBase::init() || !initScene())
        return false;
    initRecords();
    if (!initTools())
        return false;
    // Four finished steps end the page; this is not the number of records, of which initRecords()
    // adds seven.
    setHealCount(kSteps);
    // initRiders() reads the wounds and the hook's sprites, so these must have been gathered
    // before this call. updatePoint() is scheduled last because it uses the second crocodile's
    // riders.
    if (!initAnimation())
        return false;
    schedule(&P009_Heal::updatePoint);
    return true;
}

void P009_Heal::initRecords()
{
    for (const char* step : {steps::kSawLine, steps::kCutNet, steps::kCutNet2, steps::kForceps, steps::kForceps2,
                             steps::kLaser, steps::kUnguent})
        m_steps.add(step, 1);
}

bool P009_Heal::initAnimation()
{
    LayoutParts parts(*m_jsonLayer);
    parts.node("scene1position");
    parts.node("scene2position");
    m_crocodile1 = parts.made(createCrocodile("crocodile1"));
    m_crocodile2 = parts.made(createCrocodile("crocodile2"));
    // Checked before either skeleton is used: one that failed to load is null and ends init()
    // here.
    if (!parts.areAllThere())
        return false;

    m_crocodile1->setSlotsToSetupPose();
    m_crocodile1->playAnimation("aniStart", true);
    m_jsonLayer->replaceSubNode("scene1position", m_crocodile1, true);
    m_scene1->setVisible(false);
    m_eyesOn = m_crocodile1;
    setLeftEye(m_crocodile1, kLeftEyeRadius);
    setRightEye(m_crocodile1, kRightEyeRadius);

    m_crocodile2->setSlotsToSetupPose();
    m_crocodile2->setVisible(false);
    m_jsonLayer->replaceSubNode("scene2position", m_crocodile2, true);

    // Both crocodiles carry the wounds as pictures in their slots. On the second, a slot is
    // cleared when the wound's own sprite takes over: the first three in afterCut(), the fourth in
    // dialogClose().
    for (int number = 1; number <= kWoundSlots; ++number)
        for (ZQSkeletonAnimation* crocodile : {m_crocodile1, m_crocodile2})
            crocodile->setSlotTexture(fmt::format("redwound{}", number), kWoundPicture, "RGBA8888");
    m_crocodile1->setSlotTexture("hook1", "game/P009/hook1.png");
    m_crocodile1->setSlotTexture("hook2", "game/P009/hook2.png");
    initRiders();
    return true;
}

void P009_Heal::initRiders()
{
    for (const Ref<ZQSprite>& wound : m_wounds.all()) {
        // The wound's name in the layout doubles as the name of its bone, except for redwound04,
        // which takes the hook's. That name is not the slot's, which is redwound4 without the
        // zero.
        const std::string name = m_jsonLayer->getSubKeyByNode(wound.get());
        m_woundRiders[wound.get()] = name == kHookWound
                                         ? BoneRider(*wound, *m_crocodile2, kHookBone, {.offset = kHookWoundOffset})
                                         : BoneRider(*wound, *m_crocodile2, name);
    }
    m_hookRider = BoneRider(*m_hook, *m_crocodile2, kHookBone, {.turns = true});
    m_hookSoreRider = BoneRider(*m_hookSore, *m_crocodile2, kHookBone);
    m_healingRider = BoneRider(*m_healing, *m_crocodile2, kHookBone);
}

void P009_Heal::updatePoint()
{
    // Only the crocodile that has the eyes resets them: the other's bones would put them in the wrong place.
    if (m_eyesOn) {
        resetLeftEye(m_eyesOn);
        resetRightEye(m_eyesOn);
    }
    if (!m_scene2->isVisible())
        return;
    moveWoundsWithCrocodile();
    if (m_healing->isVisible())
        m_healingRider.follow();
    // dialogClose() sets m_hook to null half a second before its step is due to count, and in
    // between neither branch runs.
    if (isDone(steps::kForceps)) {
        m_crocodile2->clearSlotTexture("hook1");
        m_crocodile2->clearSlotTexture("hook2");
        m_hookSore->setVisible(false);
    } else if (m_hook) {
        m_hookRider.follow();
        m_hookSoreRider.follow();
    }
}

void P009_Heal::update(float seconds)
{
    if (m_isSawing)
        countSawing(seconds);
    if (m_isNetFalling && netOut(seconds))
        netGone();
    if (getFinishedSteps() == m_healCount && m_isNotYetHappy)
        startHappyAnimation();
}

void P009_Heal::seeRightMark(Tool& tool, float wait, std::function<void()> first)
{
    // Locked now and not after the wait, so the tool cannot be used again in between. The callback
    // holds the tool by reference, so the tool must outlive the wait.
    m_tools.lock(tool, true);
    m_steps.finish(tool.record().name, wait, [this, &tool, first = std::move(first)] {
        if (first)
            first();
        m_tools.showTick(tool);
    });
}

void P009_Heal::oneStepFinished()
{
    PBase::oneStepFinished();
    // update() makes the same check, but netGone() unschedules it, so steps finished later rely on
    // this one. m_isNotYetHappy keeps the two from starting the animation twice.
    if (getFinishedSteps() == m_healCount && m_isNotYetHappy)
        startHappyAnimation();
}

void P009_Heal::startHappyAnimation()
{
    m_isNotYetHappy = false;
    stopToolSpriteGuide();
    m_crocodile2->setAnimationMix("aniIdle", "aniHappy", 0.1f);
    m_crocodile2->clearAllAnimation();
    m_crocodile2->playAnimation("aniHappy", true);
    // The happy animation loops, and each loop asks again: the page goes home once.
    m_crocodile2->setOnSkeletonCompleted([this] { gameFinished(); });
}

void P009_Heal::gameFinished()
{
    completeGame();
}
