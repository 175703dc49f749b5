/*
 * Fills the tank while the nozzle of the dragged oil gun is at the mouth. Arriving there slides
 * the gauge in and schedules oilWatch, which turns the needle step by step until finishRefuelling
 * locks the gun and finishes the step. The steps reached are kept in m_oilSteps when the gun is
 * let go, so the next try carries on from there.
 */
#include "engine/actions/Actions.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kOilSound = "P013:refuel";
constexpr const char* kGunAtRest = "game/P013/oilgun.png";
constexpr Vec2 kGunGrip{0.1f, 0.83f};
constexpr float kMouthReach = 10;
constexpr int kNeedleTurns = 35;
// The full 35 turns carry the needle 175 degrees from its saved angle.
constexpr float kDegreesPerTurn = 5;
constexpr float kOilGaugeLift = 500;
constexpr float kSecondsToShowGauge = 0.3f;

} // namespace

void P013_FixCar::initOilGauge(LayoutParts& parts)
{
    m_oilMouth = parts.sprite("oilmouth");
    m_oilGauge = parts.sprite("oiloutline");
    m_oilNeedle = parts.sprite("oilarrow");
}

void P013_FixCar::pickUpOilGun()
{
    pointAt(m_oilMouth);
    m_oilGun->sprite().loadSpriteTexture("game/P013/oilgun_1.png");
    m_oilGun->sprite().setAnchorPoint(kGunGrip);
    m_oilGun->sprite().setScale(kHeldScale);
}

void P013_FixCar::moveOilGun()
{
    // Both points must be in the space of the mouth's parent before they are compared, as the gun
    // moves, turns and is scaled by itself.
    const Vec2 nozzle = m_oilMouth->getParent()->convertToNodeSpace(m_oilGun->sprite().convertToWorldSpace(kGunNozzle));
    const Vec2 mouth = m_oilMouth->getPosition();
    // A box of 20 by 20 around the mouth: with the mouth at (200, 100), it spans 190 to 210 across
    // and 90 to 110 up.
    if (!Rect{mouth.x - kMouthReach, mouth.y - kMouthReach, 2 * kMouthReach, 2 * kMouthReach}.contains(nozzle)) {
        m_isGunAtMouth = false;
        if (m_isFlowRunning)
            stopOil();
        return;
    }
    // What follows runs on arrival, not on each move made within the box.
    if (std::exchange(m_isGunAtMouth, true))
        return;

    stopPointing();
    for (ZQSprite* part : {m_oilGauge, m_oilNeedle}) {
        slideGauge(part, 0, kSecondsToShowGauge);
        part->setVisible(true);
    }
    // A full tank is not filled again, and a watch that is already scheduled is not started twice.
    if (m_isOilDone || isScheduled(&P013_FixCar::oilWatch))
        return;
    schedule(&P013_FixCar::oilWatch);
    Common::sound.play(kOilSound);
}

void P013_FixCar::stopOil()
{
    m_isFlowRunning = false;
    unschedule(&P013_FixCar::oilWatch);
    Common::sound.stop(kOilSound);
}

void P013_FixCar::oilWatch()
{
    if (isTimeOver())
        return stopOil();
    // Each call adds a tenth, so the needle moves on about every tenth call.
    m_oilFraction += 0.1f;
    if (m_oilFraction < 1)
        return;
    m_oilFraction = 0;

    // Steps 1 to 35 turn the needle, and the 36th ends the filling.
    if (++m_oilSteps > kNeedleTurns)
        return finishRefuelling();
    // To a fixed angle, so that a turn which the gauge's slide cuts short is made up for.
    const float degrees = m_oilNeedle->getSavedRotate() + kDegreesPerTurn * static_cast<float>(m_oilSteps);
    m_oilNeedle->runAction(sequence(rotateTo(0.1f, degrees), call([this] { rotationComplete(); })));
}

void P013_FixCar::finishRefuelling()
{
    // The finger may still hold the gun, so this flag keeps later moves from starting the watch
    // again and tells releaseOilGun to show the tick.
    m_isOilDone = true;
    stopOil();
    stopPointing();
    m_oilGauge->setVisible(false);
    m_oilNeedle->setVisible(false);

    m_tools.sendHome(*m_oilGun);
    playPutDown();
    m_tools.lock(*m_oilGun, true);
    m_oilGun->sprite().setAnchorPoint(kMiddle);
    m_oilGun->sprite().loadSpriteTexture(kGunAtRest);
    runAction(after(1, [this] { right5Complete(); }));
    m_steps.finish(kCarOil);
}

void P013_FixCar::releaseOilGun()
{
    if (std::exchange(m_isGunAtMouth, false))
        stopOil();
    Common::sound.stop(kOilSound);
    // Parked 500 above the saved position, and not at the 700 where they began; moveOilGun slides
    // them back to a lift of 0 from either height.
    slideGauge(m_oilGauge, kOilGaugeLift);
    slideGauge(m_oilNeedle, kOilGaugeLift);
    m_oilGun->sprite().loadSpriteTexture(kGunAtRest);
    m_tools.sendHome(*m_oilGun);
    if (m_isOilDone)
        m_tools.showTick(*m_oilGun);
    else
        playPutDown();
}
