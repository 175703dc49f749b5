/*
 * Builds the nurse from her layout and runs her animations. Whole-body animations go through
 * playFromSetupPose, while the moving mouth has a track of its own and leaves them running. Ten
 * seconds after loading, a frequent check starts that lets her speak when the child has paused,
 * provided dress-up mode is on.
 */
#include "core/nurse/DressModel.h"

#include "core/world/GameConsole.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"
#include "services/ui/NodeUtils.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr std::string_view kIdle = "aniIdle";
constexpr std::string_view kTalk = "aniIdle2";
constexpr std::string_view kHappy = "aniHappy";
constexpr int kMouthTrack = 1;

} // namespace

DressModel* DressModel::create()
{
    auto* nurse = autoreleased<DressModel>();
    // The result is ignored on purpose: a failed load leaves m_skeleton null, which the animation
    // methods check for.
    nurse->initFromJsonFile();
    return nurse;
}

bool DressModel::initFromJsonFile()
{
    if (!initFromJsonFile("game/json/P018_Model.json"))
        return false;
    utils::centerAt(this, getPosition());
    // The skeleton must be found before loadClothes, since showInSlot does nothing without it.
    loadDressModel();
    loadClothes();
    onPlayNurseIdle();
    runAction(after(10.f, [this] { scheduleIdle(); }));
    return true;
}

void DressModel::loadDressModel()
{
    m_skeleton = find<ZQSkeletonAnimation>("model");
    if (m_skeleton)
        m_skeleton->setScaleX(-1);
}

void DressModel::onEnterTransitionDidFinish()
{
    ZQLayerJson::onEnterTransitionDidFinish();
    m_entryTime = ZQUtils::millisecond();
}

// Needs a skeleton, so callers check first. Resetting the bones keeps a pose left by an
// interrupted animation from showing in the next one.
void DressModel::playFromSetupPose(std::string_view animation, bool loop)
{
    m_skeleton->setBonesToSetupPose();
    m_skeleton->playAnimation(animation, loop);
}

void DressModel::onPlayHappyAni()
{
    const std::string name = ZQUtils::stringAddInt(kHappy, 1 + ZQUtils::randomInt(2), 2);
    // A happy animation that is already playing is not restarted, so quick changes of clothes do
    // not make her jerk.
    if (m_skeleton && !m_skeleton->getPlayingAnimationName().starts_with(kHappy))
        playFromSetupPose(name, false);
}

void DressModel::onPlayNurseTalkAni()
{
    if (!m_skeleton)
        return;
    // Clears the mouth track too, so a talk begun by playTalkAnimation ends here.
    m_skeleton->clearAllAnimation();
    playFromSetupPose(kTalk, false);
}

void DressModel::onPlayNurseIdle()
{
    if (!m_skeleton)
        return;
    m_skeleton->clearAllAnimation();
    playFromSetupPose(kIdle, true);
}

void DressModel::playTalkAnimation()
{
    if (!m_skeleton)
        return;
    m_skeleton->setAnimationMix(kTalk, kIdle, 0.1f);
    m_skeleton->playAnimation(kTalk, true, kMouthTrack);
}

void DressModel::stopTalkAnimation()
{
    if (m_skeleton)
        m_skeleton->stopAnimation(kMouthTrack);
}

void DressModel::onSkeletonCompleted()
{
    // The talk of onPlayNurseTalkAni plays once, and this brings her back to idling. Other
    // animations that end are left alone.
    if (m_skeleton && m_skeleton->getAnimationName() == kTalk)
        playFromSetupPose(kIdle, true);
}

void DressModel::scheduleIdle()
{
    schedule(&DressModel::onPlayIdleAni, 0.05f);
}

void DressModel::onPlayIdleAni()
{
    constexpr int kMillisecondsAfterTap = 5000;
    constexpr int kMillisecondsBetweenLines = 9000;
    if (!m_dressUpMode || !m_skeleton || !m_skeleton->isSkeletonAniCompleted())
        return;

    GameConsole& console = *GameConsole::shared();
    const std::int64_t now = ZQUtils::millisecond();
    // Both pauses must be exceeded: 6 seconds after a tap and 8 after the last idle line is still
    // too early, 6 and 10 will do.
    if (now - console.getSceneClickStartTime() <= kMillisecondsAfterTap ||
        now - console.getLastIdleSoundTime() <= kMillisecondsBetweenLines)
        return;
    console.setLastIdleSoundTime(now);
    Common::sound.play("P018:P018_nurse3");
}
