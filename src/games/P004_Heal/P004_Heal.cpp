/*
 * Sets up the page and keeps its shared parts moving. init registers the steps, makes the
 * squirrel, and then prepares the knob, lamp, tools, close-up, ailments and ear clip, giving up at
 * the first that fails. Afterwards updatePoint keeps the clamp on the ear bone, with the rider
 * chosen by the animation that is playing. Her animations share one track, so starting one there
 * replaces the last, and gameFinished clears the clamp and lamp away and leaves her happy.
 */
#include "games/P004_Heal/P004_Heal.h"

#include "core/nurse/AnimationObject.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"

using namespace engine;

namespace {

// Equals the number of entries in kUnits, so a step added there has to be counted here too.
constexpr int kSteps = 6;
constexpr float kEyeRange = 10;
constexpr float kShiftPer1024 = 100; ///< How far right she sits at first, for a window 1024 wide.
constexpr int kAnimationTrack = 1;
constexpr int kClipZOrder = 3;
constexpr int kWaterBarZOrder = 2;
constexpr float kShowerAngle = 120;
constexpr float kStencilHiddenSeconds = 2;

} // namespace

bool P004_Heal::init()
{
    setPageNumber(kPage);
    prefetchPictures(kLayout, {kSkeleton});
    if (!TPBase::init() || !initSceneJson(kLayout))
        return false;
    // The number is how many units a step has to heal. The handlers count it down, and a step is
    // done at zero.
    constexpr std::pair<const char*, int> kUnits[] = {{kSterilizing, 8},  {kKillingInsects, 5}, {kApplyMedicine, 4},
                                                      {kInflammation, 1}, {kCleaning, 1},       {kRemoveWax, 3}};
    for (const auto& [step, units] : kUnits)
        m_steps.add(step, units);
    // Must come before initEarClip, which ties the clamp to a bone of hers.
    if (!initSquirrel())
        return false;

    LayoutParts parts(*m_sceneJson);
    if (!initPullEar(parts) || !initLamp(parts) || !initTools(parts) || !initEarHole() || !initDisease(parts) ||
        !initEarClip())
        return false;
    runAction(sequence(delay(1.5f), call([this] { moveInPullTool(); })));

    setHealCount(kSteps);
    setNextSceneId(kPage);
    // Scheduled last, because updatePoint uses the squirrel and both riders.
    schedule(&P004_Heal::updatePoint);
    return true;
}

bool P004_Heal::initSquirrel()
{
    m_animal = AnimationObject::create(m_sceneJson, "ani_scrat", kSkeleton);
    if (!m_animal)
        return false;
    ZQSkeletonAnimation* skeleton = squirrel();
    skeleton->setSlotsToSetupPose();
    skeleton->playAnimation("aniIll", true, kAnimationTrack);
    skeleton->setOnSkeletonCompleted(this, &P004_Heal::aniCompleted);
    // A window 2048 wide shifts her by 200. The place is saved after the shift, and gameFinished
    // sends her to 80 left of it.
    m_animal->setPosition(m_animal->getPosition() + Vec2{m_winSize.width / 1024 * kShiftPer1024, 0});
    m_animal->saveCurrentPosition();
    setLeftEye(m_animal, kEyeRange);
    setRightEye(m_animal, kEyeRange);
    return true;
}

// The clip shows the shower only inside the ear's opening; clip and water bar ride the clamp.
bool P004_Heal::initEarClip()
{
    LayoutParts parts(*m_sceneJson);
    m_clampEar = parts.sprite("clamp_ear");
    ZQSprite* mask = parts.made(ZQSprite::create("game/P004/squirrel02mask.png"));
    m_shower = parts.made(ParticleSystem::create("particles/shower.plist"));
    m_waterBar = parts.made(ProgressBar::create("game/P004/water.png"));
    if (!parts.areAllThere())
        return false;

    m_clampWhileIll = BoneRider(*m_clampEar, *m_animal, "yer", {.offset = {5, -5}, .turns = true, .degrees = 38});
    m_clampWhileWell = BoneRider(*m_clampEar, *m_animal, "yer", {.turns = true, .degrees = 46});

    // The mask hangs in the stencil, so it is not drawn itself: its alpha decides where the shower
    // may be seen, with 0.5 as the limit.
    m_earClipStencil = Node::create();
    m_earClipStencil->addChild(mask);
    m_earClip = ClippingNode::create(m_earClipStencil);
    m_earClip->setAlphaThreshold(0.5f);
    m_earClip->setPosition(kEarClipPoint);
    m_clampEar->addChild(m_earClip, kClipZOrder);

    m_shower->setAngle(kShowerAngle);
    // Stays off until onCleaning restarts it, once the tool is near enough to the ear.
    m_shower->stop();
    m_earClip->addChild(m_shower);

    // A midpoint at the bottom and a change along y only make the water rise from below at its
    // full width.
    m_waterBar->setMidpoint({0, 0});
    m_waterBar->setChangeRate({0, 1});
    m_waterBar->setPercentage(m_waterPercent);
    m_waterBar->setPosition(kWaterBarPoint);
    m_clampEar->addChild(m_waterBar, kWaterBarZOrder);
    return true;
}

void P004_Heal::tipStart()
{
    // The hand goes about 203 to the right at nearly the same height, the way the knob has to be
    // dragged.
    m_tipFrom = {592.55f, 133.47f};
    m_tipTo = {795.14f, 133.5f};
    m_tipScale = 1;
    startTipHand();
}

// While she is ill her ear droops a little, so the clamp sits lower and less turned.
void P004_Heal::updatePoint()
{
    (squirrel()->getAnimationName(kAnimationTrack) == "aniIll" ? m_clampWhileIll : m_clampWhileWell).follow();
    resetLeftEye(m_animal);
    resetRightEye(m_animal);
}

void P004_Heal::aniCompleted(ZQSkeletonAnimation* skeleton, int track)
{
    // Carries on what moveOutPullTool began: aniIn leads to aniPain and that to aniAmazed. After
    // any other animation nothing new is started here.
    const std::string finished = skeleton->getAnimationName(track);
    if (finished == "aniIn")
        playOnce("aniPain");
    else if (finished == "aniPain")
        playOnce("aniAmazed");
}

ZQSkeletonAnimation* P004_Heal::squirrel() const
{
    return m_animal->querySkeleton();
}

void P004_Heal::playOnce(std::string_view animation) const
{
    squirrel()->playAnimation(animation, false, kAnimationTrack);
}

void P004_Heal::hideP004Node()
{
    m_earClipStencil->setVisible(false);
    // The stencil shows itself again after the delay, so the caller has nothing to undo.
    m_earClipStencil->runAction(sequence(delay(kStencilHiddenSeconds), show()));
}

void P004_Heal::gameFinished()
{
    m_clampEar->runAction(sequence(delay(0.1f), hide()));
    // The pieces leave the way they came in, two upwards and two to the right.
    for (int i = 0; i < 4; ++i)
        m_clampPieces[i]->runAction(moveBy(0.8f, i < 2 ? Vec2{0, 1000} : Vec2{1000, 0}));
    m_sceneJson->find("left_ear")->setVisible(false);
    m_animal->runAction(moveTo(0.8f, m_animal->getSavedPosition() - Vec2{80, 0}));
    m_animal->runAction(scaleTo(0.8f, 1));
    squirrel()->playAnimation("aniHappy", true, kAnimationTrack);
    moveOutLampTool();
}
