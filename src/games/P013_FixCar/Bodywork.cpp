#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kHammerSound = "P017:hammer";
constexpr const char* kSpraySound = "P013:spraypaint";
constexpr float kSwingDegrees = 30;
constexpr float kSecondsPerDent = 1;
constexpr float kSecondsPerScratch = 1.5f;
constexpr Vec2 kCanToPaint{-100, 60};
constexpr float kPaintReach = 20;

ActionRef swing(float rest)
{
    return sequence(rotateTo(0.1f, rest + kSwingDegrees), rotateTo(0.1f, rest), rotateTo(0.1f, rest - kSwingDegrees),
                    rotateTo(0.1f, rest), after(0.1f, [] { Common::sound.play(kHammerSound); }));
}

} // namespace

void P013_FixCar::pickUpHammer(const Touch& touch)
{
    m_hammer->stopAllActions();
    m_hammer->runAction(moveTo(0.1f, m_hammer->locationInParent(touch) + m_hammer->getContentSize().at({-0.5f, 0.5f})));
    m_isHammering = false;
    pointAt(m_dents.random());
}

bool P013_FixCar::moveHammer()
{
    if (findMedicalRecordC(kCarBroken)->state == heal_state::UnderWay)
        return false;
    if (ZQSprite* dent = m_dents.firstTouching(m_hammerHead->getContentRectInWorld()))
        strike(dent);
    return true;
}

void P013_FixCar::strike(ZQSprite* dent)
{
    stopPointing();
    findMedicalRecordC(kCarBroken)->state = heal_state::UnderWay;
    m_dents.remove(dent);
    setEnabled(false, true);
    setLocked(m_hammer, true);
    m_isHammering = true;
    m_hammer->runAction(repeat(swing(m_hammer->getSavedRotate()), 3));
    dent->runAction(after(kSecondsPerDent, [this, dent] { removeBroken(dent); }));
}

void P013_FixCar::removeBroken(ZQSprite* dent)
{
    dent->setVisible(false);
    restoreMyToolStatus(m_hammer);
    playPutDown();
    CMedicalRecord& repair = *findMedicalRecordC(kCarBroken);
    repair.state = heal_state::NotBegun;
    if (--repair.count < 1) {
        stopPointing();
        showTickOf(Tool::Hammer);
        setLocked(m_hammer, true);
        Common::sound.stop(kHammerSound);
        finishRepair(kCarBroken);
    }
    setEnabled(true, true);
}

void P013_FixCar::releaseHammer()
{
    setLocked(m_hammer, findMedicalRecordC(kCarBroken)->finished);
    if (m_isHammering)
        return;
    playPutDown();
    restoreMyToolStatus(m_hammer);
}

void P013_FixCar::moveLacquer()
{
    CMedicalRecord& repair = *findMedicalRecordC(kCarWound);
    if (repair.state != heal_state::NotBegun)
        return;
    const Vec2 paint = m_lacquer->getContentRectInWorld().center() + kCanToPaint;
    ZQSprite* scratch = m_scratches.firstWhere(
        [&](ZQSprite& each) { return isOneCollideWithOne(paint, &each, true, kPaintReach, kPaintReach); });
    if (!scratch)
        return;

    m_scratches.remove(scratch);
    stopPointing();
    repair.state = heal_state::UnderWay;
    startSpray();
    scratch->runAction(sequence(fadeOut(kSecondsPerScratch), call([this, scratch] { removeWound(scratch); })));
}

void P013_FixCar::startSpray()
{
    Common::sound.play(kSpraySound);
    m_spray = ParticleSystem::create("particles/PenQi.plist");
    if (!m_spray)
        return;
    m_spray->setScale(1.4f);
    m_spray->setPosition({4, m_lacquer->getContentSize().height - 17});
    m_lacquer->addChild(m_spray, 100);
}

void P013_FixCar::removeWound(ZQSprite* scratch)
{
    scratch->setVisible(false);
    if (ParticleSystem* spray = std::exchange(m_spray, nullptr))
        spray->stop();
    CMedicalRecord& repair = *findMedicalRecordC(kCarWound);
    repair.state = heal_state::NotBegun;
    if (--repair.count > 0)
        return;

    stopPointing();
    restoreMyToolStatus(m_lacquer);
    playPutDown();
    m_lacquer->setAnchorPoint(kMiddle);
    setLocked(m_lacquer, true);
    showTickOf(Tool::Lacquer, 1);
    Common::sound.stop(kSpraySound);
    finishRepair(kCarWound);
}

void P013_FixCar::releaseLacquer()
{
    Common::sound.stop(kSpraySound);
    if (findMedicalRecordC(kCarWound)->finished)
        return showTickOf(Tool::Lacquer);
    restoreMyToolStatus(m_lacquer);
    playPutDown();
}
