/*
 * Washes the ear while the shower is held near it. onCleaning starts and stops the particles, the
 * sound and a timer, and the timer calls cleanWaterPercent, which fills the water and ends the
 * step when it is full. m_waterPercent is the amount reached, while m_waterBarShown is what the
 * bar displays on its way there.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "games/P004_Heal/P004_Heal.h"
#include "services/Common.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kHighest = 600; ///< The shower is held no higher than this.
constexpr Vec2 kNozzle{-50, 85};
constexpr Vec2 kSpout{-42, 82};
constexpr float kReach = 210;
constexpr float kFull = 100;
constexpr float kPercentPerSecond = 10;
// As long as the timer's interval, so the bar rises without a pause between ticks.
constexpr float kBarSeconds = 0.5f;
constexpr Vec2 kSplashPoint{725, 465};

} // namespace

// The water counts only while it reaches the ear; the moment it leaves, the ear is as dirty as before.
void P004_Heal::onCleaning(ZQSprite* tool)
{
    MedicalRecord& record = recordOf(tool);
    if (record.count == 0) {
        record.state = heal_state::Done;
        return;
    }
    if (tool->getPosition().y > kHighest)
        tool->setPosition({tool->getPosition().x, kHighest});
    const Vec2 centre = tool->getBoundingBox().center();
    if (isOneCollideWithOne(centre + kNozzle, getNodeWorldPoint(m_earClip), kReach)) {
        stopTipArrow();
        // Restarted only from rest, or each move of the tool would begin the particles and the
        // sound anew.
        if (!m_shower->isActive()) {
            m_shower->restart();
            Common::sound.play("P004:water_4");
        }
        // The box lies in the space of the tool's parent, so the point goes through world space
        // into that of the clip.
        m_shower->setPosition(m_earClip->convertToNodeSpace(tool->getParent()->convertToWorldSpace(centre + kSpout)));
        // After the first tick the percentage is above this, and further moves leave the timer
        // alone.
        if (m_waterPercent <= 0.01f)
            startWaterPercent();
    } else {
        Common::sound.stop("P004:water_4");
        m_shower->stop();
        stopWaterPercent();
    }
    record.state = heal_state::NotBegun;
}

void P004_Heal::startWaterPercent()
{
    schedule(&P004_Heal::cleanWaterPercent, 0.5f);
}

void P004_Heal::stopWaterPercent()
{
    unschedule(&P004_Heal::cleanWaterPercent);
    m_waterPercent = 0;
    runWaterBarTo(0);
}

void P004_Heal::cleanWaterPercent(float seconds)
{
    // A tick of 0.5 seconds adds 5 percent, so the ear has to be washed for about 10 seconds
    // without a break.
    m_waterPercent += seconds * kPercentPerSecond;
    if (m_waterPercent < kFull) {
        runWaterBarTo(m_waterPercent);
        return;
    }
    m_waterPercent = kFull;
    // The timer stops before the count drops, so one filling takes off one unit.
    stopWaterPercent();
    MedicalRecord& record = *findMedicalRecord(kCleaning);
    record.state = heal_state::UnderWay;
    --record.count;
    addParticleEffect("particles/magic.plist", kSplashPoint);
    playOnce("aniPenshui");
    if (record.count > 0)
        return runWaterBarTo(m_waterPercent);
    endStep(toolOf(kCleaning));
}

void P004_Heal::runWaterBarTo(float percent)
{
    // The new run starts from what the bar shows now. If it is stopped at 47.5 on its way to 50,
    // it sinks to 0 from 47.5 without a jump.
    m_waterBar->stopAllActions();
    const float from = m_waterBarShown;
    m_waterBar->runAction(tween(kBarSeconds, [this, from, percent](float progress) {
        m_waterBarShown = from + (percent - from) * progress;
        m_waterBar->setPercentage(m_waterBarShown);
    }));
}
