/*
 * Pumps up the two flat wheels. Touching a wheel's valve with the pump slides the barometer in and
 * schedules a counter, which raises m_air and changes the pictures at set values. The result is
 * settled when the pump is let go: from 30 to 60 the wheel is mended, below 30 it stays flat, and
 * at 61 it has already burst and must be pumped anew. m_pumpedWheel is set from the contact to the
 * release.
 */
#include "engine/actions/Actions.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kAirSound = "P013:addair";
constexpr const char* kBurstSound = "P013:boom";
constexpr Vec2 kPumpGrip{0.05f, 0.75f};
constexpr float kValveReach = 15;
constexpr int kEnoughAir = 30;
constexpr int kMuchAir = 40;
constexpr int kBurstingAir = 61;

void showPicture(ZQSprite* sprite, const std::string& name)
{
    sprite->loadSpriteTexture("game/P013/" + name + ".png");
}

} // namespace

void P013_FixCar::initTyreGauge(LayoutParts& parts)
{
    m_barometer = parts.sprite("barometer");
    m_barometerFace = parts.sprite("barometer1");
    m_tens = parts.sprite("time1");
    m_units = parts.sprite("time2");
}

void P013_FixCar::loadTimeImage()
{
    // The count is shown as two digits: 7 gives the pictures 0 and 7, and 42 gives 4 and 2.
    showPicture(m_tens, std::to_string(m_air / 10));
    showPicture(m_units, std::to_string(m_air % 10));
}

void P013_FixCar::reSetTimer()
{
    m_air = 0;
    loadTimeImage();
}

void P013_FixCar::showDigits(bool shown)
{
    m_tens->setVisible(shown);
    m_units->setVisible(shown);
}

void P013_FixCar::pickUpPump()
{
    showPicture(&m_pump->sprite(), "pump_1");
    m_pump->sprite().setAnchorPoint(kPumpGrip);
    m_pump->sprite().setScale(kHeldScale);
    pointAt(m_flatWheels.random());
}

bool P013_FixCar::movePump()
{
    // One wheel for each time the pump is taken up; even after a burst, the pump has to be let go
    // first.
    if (m_pumpedWheel)
        return false;
    const Rect pump = m_pump->sprite().getContentRectInWorld();
    ZQSprite* wheel = m_flatWheels.firstWhere([&](ZQSprite& each) {
        // The top left corner of the pump has to come into a box of 30 by 30 around the wheel's
        // position.
        const Vec2 valve = each.getWorldPosition();
        return Rect{valve.x - kValveReach, valve.y - kValveReach, 2 * kValveReach, 2 * kValveReach}.contains(
            Vec2{pump.x, pump.top()});
    });
    if (wheel)
        startPumping(wheel);
    return true;
}

void P013_FixCar::startPumping(ZQSprite* wheel)
{
    m_pumpedWheel = wheel;
    reSetTimer();
    Common::sound.play(kAirSound);
    stopPointing();
    slideGauge(m_barometer, 0);
    slideGauge(m_barometerFace, 0);
    // Has to follow the slide, which stops the face's actions. The digits wait until the barometer
    // has arrived, and a stopPumping before then cancels them.
    m_barometerFace->runAction(after(kGaugeSeconds, [this] { showDigits(true); }));
    if (wheel->getTag() == 1)
        schedule(&P013_FixCar::timeTyre1);
    else
        schedule(&P013_FixCar::timeTyre2);
}

void P013_FixCar::countAir(float seconds)
{
    if (isTimeOver())
        return stopPumping();
    // At 60 calls a second each adds about 0.117, so m_air rises on every ninth call and reaches
    // 30 after about 4.5 s.
    m_airFraction += seconds + 0.1f;
    if (m_airFraction < 1)
        return;
    m_airFraction = 0;

    if (++m_air == kEnoughAir) {
        showPicture(m_barometerFace, "barometer_2");
        showPicture(m_pumpedWheel, "tyre");
    } else if (m_air == kMuchAir) {
        showPicture(m_barometerFace, "barometer_3");
    } else if (m_air == kBurstingAir) {
        burstTyre();
    }
    loadTimeImage();
}

void P013_FixCar::burstTyre()
{
    stopPumping();
    Common::sound.play(kBurstSound);
    showPicture(m_pumpedWheel, "tyre_e");
    // Back to 0, so that releasePump does not take the burst wheel for a pumped one. The wheel
    // stays in m_flatWheels for another try.
    m_air = 0;
    m_hasBurst = true;

    showPicture(&m_pump->sprite(), "pump");
    m_pump->sprite().setScale(1);
    m_pump->sprite().setAnchorPoint(kMiddle);
    m_tools.sendHome(*m_pump);
    m_tools.lock(*m_pump, true);
    playPutDown();
}

void P013_FixCar::stopPumping()
{
    // Both are taken off, so that the caller need not know which wheel was being pumped.
    unschedule(&P013_FixCar::timeTyre1);
    unschedule(&P013_FixCar::timeTyre2);
    Common::sound.stop(kAirSound);
    showDigits(false);
    showPicture(m_barometerFace, "barometer_1");
    slideGauge(m_barometer, kGaugeLift);
    slideGauge(m_barometerFace, kGaugeLift);
}

void P013_FixCar::releasePump()
{
    MedicalRecord& record = repair(kCarTyre);
    // Taken and cleared in one step, which frees movePump for the next wheel.
    const ZQSprite* wheel = std::exchange(m_pumpedWheel, nullptr);
    const bool isPumped = wheel && m_air >= kEnoughAir;
    stopPumping();
    if (isPumped) {
        m_flatWheels.remove(wheel);
        --record.count;
        playPutDown();
    }
    if (!m_hasBurst)
        playPutDown();

    showPicture(&m_pump->sprite(), "pump");
    m_pump->sprite().setScale(1);
    m_tools.sendHome(*m_pump);
    // Also lifts the lock set by a burst, as long as a wheel is left to mend.
    m_tools.lock(*m_pump, record.count < 1);
    if (record.count > 0)
        return;
    runAction(after(1, [this] { right4Complete(); }));
    Common::sound.stop(kBurstSound);
    m_steps.finish(kCarTyre);
}
