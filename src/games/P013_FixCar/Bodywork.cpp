/*
 * Mends the dents with the hammer and the scratches with the lacquer can, each when a dragged tool
 * meets a target. A hit takes the target out of its Targets list, marks the repair's record as
 * under way and starts a timed action on the target. That action's callback sets the record back
 * to not begun and lowers its count; at 0 the tool is locked and ticked and the step is finished.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kHammerSound = "P017:hammer";
constexpr const char* kSpraySound = "P013:spraypaint";
constexpr float kSwingDegrees = 30;
constexpr float kSecondsPerDent = 1;
constexpr float kSecondsPerScratch = 1.5f;
constexpr float kPaintReach = 20;

ActionRef swing(float rest)
{
    // Five parts of 0.1 s make one swing, so the knock sounds 0.5 s after the start. From a rest
    // angle of 10 it goes to 40, 10, -20 and 10.
    return sequence(rotateTo(0.1f, rest + kSwingDegrees), rotateTo(0.1f, rest), rotateTo(0.1f, rest - kSwingDegrees),
                    rotateTo(0.1f, rest), after(0.1f, [] { Common::sound.play(kHammerSound); }));
}

} // namespace

void P013_FixCar::pickUpHammer(const Touch& touch)
{
    m_hammer->sprite().stopAllActions();
    // The offset is half the picture's size: a 100 by 80 hammer is placed 50 to the left of the
    // finger and 40 above it.
    m_hammer->sprite().runAction(moveTo(0.1f, m_hammer->sprite().locationInParent(touch) +
                                                  m_hammer->sprite().getContentSize().at({-0.5f, 0.5f})));
    m_isHammering = false;
    pointAt(m_dents.random());
}

bool P013_FixCar::moveHammer()
{
    if (repair(kCarBroken).state == heal_state::UnderWay)
        return false;
    if (ZQSprite* dent = m_dents.firstTouching(m_hammerHead->getContentRectInWorld()))
        strike(dent);
    return true;
}

void P013_FixCar::strike(ZQSprite* dent)
{
    stopPointing();
    repair(kCarBroken).state = heal_state::UnderWay;
    // Off the list at once, so that neither a later hit test nor the next pointing hint can choose
    // a dent that is about to vanish.
    m_dents.remove(dent);
    m_tools.setToolsEnabled(false);
    m_tools.lock(*m_hammer, true);
    m_isHammering = true;
    m_hammer->sprite().runAction(repeat(swing(m_hammer->sprite().getSavedRotate()), 3));
    dent->runAction(after(kSecondsPerDent, [this, dent] { removeBroken(dent); }));
}

void P013_FixCar::removeBroken(ZQSprite* dent)
{
    dent->setVisible(false);
    m_tools.sendHome(*m_hammer);
    playPutDown();
    MedicalRecord& record = repair(kCarBroken);
    record.state = heal_state::NotBegun;
    // Three dents count down 2, 1, 0, and 0 finishes the step. Before that, the lock from strike
    // is left for releaseHammer to lift.
    if (--record.count < 1) {
        stopPointing();
        m_tools.showTick(*m_hammer);
        m_tools.lock(*m_hammer, true);
        Common::sound.stop(kHammerSound);
        m_steps.finish(kCarBroken);
    }
    m_tools.setToolsEnabled(true);
}

void P013_FixCar::releaseHammer()
{
    m_tools.lock(*m_hammer, repair(kCarBroken).finished);
    // After a hit the flight home belongs to removeBroken, so letting go in mid-swing must not
    // start it early.
    if (m_isHammering)
        return;
    playPutDown();
    m_tools.sendHome(*m_hammer);
}

void P013_FixCar::moveLacquer()
{
    MedicalRecord& record = repair(kCarWound);
    // One scratch at a time. Once its fade ends the state is NotBegun again, and the same drag can
    // go on to the next.
    if (record.state != heal_state::NotBegun)
        return;
    // With the can's centre at (500, 300), the paint lands at (400, 360).
    const Vec2 paint = m_lacquer->sprite().getContentRectInWorld().center() + kCanToPaint;
    ZQSprite* scratch = m_scratches.firstWhere(
        [&](ZQSprite& each) { return isOneCollideWithOne(paint, &each, true, kPaintReach, kPaintReach); });
    if (!scratch)
        return;

    m_scratches.remove(scratch);
    stopPointing();
    record.state = heal_state::UnderWay;
    startSpray();
    scratch->runAction(sequence(fadeOut(kSecondsPerScratch), call([this, scratch] { removeWound(scratch); })));
}

void P013_FixCar::startSpray()
{
    Common::sound.play(kSpraySound);
    m_spray = ParticleSystem::create("particles/PenQi.plist");
    // Without the particles the scratch still fades and counts, since removeWound copes with a
    // null m_spray.
    if (!m_spray)
        return;
    m_spray->setScale(1.4f);
    m_spray->setPosition({4, m_lacquer->sprite().getContentSize().height - 17});
    m_lacquer->sprite().addChild(m_spray, 100);
}

void P013_FixCar::removeWound(ZQSprite* scratch)
{
    scratch->setVisible(false);
    if (ParticleSystem* spray = std::exchange(m_spray, nullptr))
        spray->stop();
    MedicalRecord& record = repair(kCarWound);
    record.state = heal_state::NotBegun;
    if (--record.count > 0)
        return;

    stopPointing();
    m_tools.sendHome(*m_lacquer);
    playPutDown();
    m_lacquer->sprite().setAnchorPoint(kMiddle);
    m_tools.lock(*m_lacquer, true);
    m_tools.showTick(*m_lacquer, 1);
    Common::sound.stop(kSpraySound);
    m_steps.finish(kCarWound);
}

void P013_FixCar::releaseLacquer()
{
    Common::sound.stop(kSpraySound);
    // The last removeWound has already sent the can home, so letting go then needs no second
    // flight.
    if (repair(kCarWound).finished)
        return m_tools.showTick(*m_lacquer);
    m_tools.sendHome(*m_lacquer);
    playPutDown();
}
