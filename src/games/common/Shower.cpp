/*
 * Drives the elephant's skeleton, the water particles and the looping of soak from press and
 * release. Under Pace::Timed, press queues actions on the elephant that start the water and then
 * the soaking, and release cuts them off. Under Pace::ByAnimation, press and release mostly set
 * m_isHeld, and completeByAnimation picks the next animation whenever one ends. build must succeed
 * before either is called.
 */
#include "games/common/Shower.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSecondsToWater = 0.7f;
constexpr float kSecondsToSoak = 1;
constexpr float kShortestWash = 1;
constexpr const char* kSoaking = "soak";
constexpr float kSplashSeconds = 0.1f;
// Compared with a strict greater-than, so 300 ms is the shortest gap that passes.
constexpr std::int64_t kMillisecondsBetweenSplashes = 299;

} // namespace

bool ElephantShower::build(Node& parent, const Look& look)
{
    // Nodes step in the order they were made. Paced by his animations, the water steps before him, and so starts in
    // the step after his breath ends.
    const bool isWaterFirst = look.pace == Pace::ByAnimation;
    Ref<ParticleSystem> water = isWaterFirst ? ParticleSystem::create(kWater) : nullptr;
    const std::string stem = kSkeleton;
    Ref<ZQSkeletonAnimation> elephant = ZQSkeletonAnimation::createWithFile(stem + ".json", stem + ".atlas");
    if (!isWaterFirst)
        water = ParticleSystem::create(kWater);
    // Nothing has been added to a parent yet, so a failure leaves the scene as it was. The members
    // are plain pointers: once these Refs end, the parents keep the nodes alive.
    if (!elephant || !water)
        return false;
    m_elephant = elephant.get();
    m_water = water.get();
    m_sound = look.sound;
    m_pace = look.pace;
    m_completed = look.completed;

    // The water stays off until a press starts it.
    m_water->stop();
    if (look.aimsWater) {
        m_water->setPosition(look.trunkTip);
        m_water->setAngle(look.angle);
        m_water->setSpeed(look.speed);
        m_water->setScale(look.waterScale);
    }
    (look.waterParent ? *look.waterParent : parent).addChild(m_water, look.waterZOrder);

    m_elephant->setScale(look.scale);
    m_elephant->setPosition(look.position);
    if (look.facesLeft)
        m_elephant->setRotationY(180);
    m_elephant->playAnimation("aniIdle", true);
    if (m_pace == Pace::ByAnimation)
        m_elephant->setOnSkeletonCompleted([this](int track) { completeByAnimation(track); });
    parent.addChild(m_elephant, look.elephantZOrder);
    return true;
}

bool ElephantShower::press(std::function<void()> soak)
{
    if (m_pace == Pace::ByAnimation) {
        m_soak = std::move(soak);
        return pressByAnimation();
    }
    // Idle returns only after the closing animation, so the stop that an earlier release queued
    // has run before stopAllActions below could drop it.
    if (m_elephant->getPlayingAnimationName() != "aniIdle")
        return false;
    m_elephant->stopAllActions();
    m_elephant->playAnimation("aniWater01", false);
    m_isHeld = true;
    m_soak = std::move(soak);
    m_pressMillis = ZQUtils::millisecond();
    // The two waits add up: water at 0.7 s, soak from 1.7 s after the press. Interval 0 runs soak
    // in every step.
    m_elephant->runAction(sequence(after(kSecondsToWater, [this] { startWater(); }), after(kSecondsToSoak, [this] {
                                       if (m_soak)
                                           m_elephant->timers().schedule(kSoaking, 0, [this](float) { m_soak(); });
                                   })));
    return true;
}

void ElephantShower::release()
{
    if (m_pace == Pace::ByAnimation)
        return releaseByAnimation();
    // A release without a press, or a second one, does nothing.
    if (!std::exchange(m_isHeld, false))
        return;
    // Only the soaking ends here. The press's actions run on, so the water still comes after a
    // very short press.
    m_elephant->timers().unschedule(kSoaking);
    const auto stop = [this] {
        m_elephant->stopAllActions();
        stopWater();
    };
    if (m_elephant->getPlayingAnimationName() == "aniWater01") {
        // Let go after 0.4 s, he waits 0.6 s more: the water starts at 0.7 s and stops 1 s after
        // the press. Past 1 s the wait is 0.
        const float held = static_cast<float>(ZQUtils::millisecond() - m_pressMillis) / 1000;
        m_elephant->addAnimation("aniWater03", false, 0, m_elephant->getAnimation("aniWater01")->duration + 0.2f);
        m_elephant->runAction(after(std::max(kShortestWash - held, 0.f), stop));
    } else {
        stop();
        m_elephant->playAnimation("aniWater03", false);
    }
    m_elephant->addAnimation("aniIdle", true);
}

void ElephantShower::startWater()
{
    Common::sound.play(m_sound);
    m_water->restart();
}

void ElephantShower::stopWater()
{
    // Soaking ends with the water, also when a game calls this while he is still held.
    m_elephant->timers().unschedule(kSoaking);
    Common::sound.stop(m_sound);
    m_water->stop();
}

bool ElephantShower::pressByAnimation()
{
    m_isHeld = true;
    // The breath under way is kept; its end will find m_isHeld set and start the shower.
    if (m_elephant->getPlayingAnimationName() == "aniWater01")
        return true;
    m_elephant->stopAllActions();
    m_elephant->clearAllAnimation();
    m_elephant->playAnimation("aniWater01", false);
    return true;
}

void ElephantShower::releaseByAnimation()
{
    m_isHeld = false;
    // During "aniWater01" the animation is left to finish, and completeByAnimation then sees that
    // he was let go.
    m_water->stop();
    if (m_elephant->getAnimationName() == "aniWater02") {
        Common::sound.stop(m_sound);
        m_elephant->playAnimation("aniWater03", false);
    }
}

void ElephantShower::completeByAnimation(int track)
{
    const std::string name = m_elephant->getAnimationName(track);
    if (m_completed)
        m_completed(track);
    // The hold is judged only here, at the end of the breath. Later passes of the looping
    // "aniWater02" match no branch, so soak runs once for each shower.
    if (name == "aniWater01" && m_isHeld) {
        m_elephant->playAnimation("aniWater02", true);
        m_water->restart();
        Common::sound.play(m_sound);
        if (m_soak)
            m_soak();
    } else if (name == "aniWater01") {
        Common::sound.stop(m_sound);
        m_elephant->playAnimation("aniWater03", false);
        if (ZQUtils::millisecond() - m_splashMillis > kMillisecondsBetweenSplashes) {
            m_splashMillis = ZQUtils::millisecond();
            m_water->restart();
            Common::sound.play(m_sound);
            // The stop runs on the water rather than the elephant, so a new press, which stops his
            // actions, cannot leave the splash running.
            m_water->runAction(after(kSplashSeconds, [this] {
                m_water->stop();
                Common::sound.stop(m_sound);
            }));
        }
    } else if (name == "aniWater03") {
        m_elephant->playAnimation("aniIdle", true);
    }
}
