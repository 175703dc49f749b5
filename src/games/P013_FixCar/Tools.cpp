#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kTools = 5;
/// From the top right corner of what is visible.
constexpr Vec2 kFirstRest{-70, -200};
constexpr Vec2 kToNextRest{0, -100};
constexpr Vec2 kRestToTick{10, 0};
constexpr Vec2 kGlovePoint{745.23f, 373.02f};
constexpr Vec2 kGrip{0.81f, 0.21f};
constexpr int kHeldZOrder = 4;
constexpr float kFlightSeconds = 0.3f;

} // namespace

bool P013_FixCar::initTools()
{
    LayoutParts parts(*m_jsonLayer);
    const Targets rests = parts.numbered("toolbar", kTools);
    m_ticks = parts.numbered("right", kTools);
    m_lead = parts.sprite("lead");
    m_hammer = parts.sprite("hammer");
    m_hammerHead = parts.firstChild(m_hammer);
    m_lacquer = parts.sprite("lacquer");
    m_pump = parts.sprite("pump");
    m_oilGun = parts.sprite("oilgun");
    if (!parts.areAllThere())
        return false;

    const std::pair<ZQSprite*, const char*> column[kTools] = {
        {m_lead, kCarLine}, {m_hammer, kCarBroken}, {m_lacquer, kCarWound}, {m_pump, kCarTyre}, {m_oilGun, kCarOil}};
    Vec2 place = m_visibleOrigin + m_visibleSize.at({1, 1}) + kFirstRest;
    for (int row = 0; row < kTools; ++row, place += kToNextRest) {
        const auto [tool, step] = column[row];
        rests.at(row)->setPosition(place);
        m_ticks.at(row)->setPosition(place + kRestToTick);
        m_ticks.at(row)->setVisible(false);
        tool->setPosition(place);
        tool->setUserTag(static_cast<float>(row + 1));
        addListenner(tool);
        registGuideToolSprite(step, tool, true, kGlovePoint);
    }
    return true;
}

void P013_FixCar::addListenner(ZQSprite* tool)
{
    tool->noClickMoveEffect();
    tool->setRelativeMove(true);
    setLocked(tool, false);
    tool->swallowTouches = true;
    tool->touchPriority = kToolPriority;
    tool->setOnTouchAble(this, &P013_FixCar::toolOnTouchAble);
    tool->setOnWillMoveTo(this, &P013_FixCar::toolOnMoving);
    tool->setOnTouchEnded(this, &P013_FixCar::toolOnMoveEnded);
    saveToolStatus(tool);
}

void P013_FixCar::toolOnTouchAble(ZQSprite* tool, const Touch& touch)
{
    Common::sound.play("general:sfx_03");
    tool->setZOrder(kHeldZOrder);
    stopToolSpriteGuide();
    switch (static_cast<Tool>(tool->getUserTag())) {
    case Tool::Lead:
        tool->setAnchorPoint(kGrip);
        return pointAt(m_engine);
    case Tool::Hammer:
        return pickUpHammer(touch);
    case Tool::Lacquer:
        tool->setAnchorPoint(kGrip);
        return pointAt(m_scratches.random());
    case Tool::Pump:
        return pickUpPump();
    case Tool::OilGun:
        return pickUpOilGun();
    }
}

bool P013_FixCar::toolOnMoving(ZQSprite* tool)
{
    tool->setZOrder(kHeldZOrder);
    switch (static_cast<Tool>(tool->getUserTag())) {
    case Tool::Hammer:
        return moveHammer();
    case Tool::Pump:
        return movePump();
    case Tool::Lead:
        moveLead();
        break;
    case Tool::Lacquer:
        moveLacquer();
        break;
    case Tool::OilGun:
        moveOilGun();
        break;
    }
    return true;
}

void P013_FixCar::toolOnMoveEnded(ZQSprite* tool)
{
    tool->setAnchorPoint(kMiddle);
    stopPointing();
    switch (static_cast<Tool>(tool->getUserTag())) {
    case Tool::Lead:
        return releaseLead();
    case Tool::Hammer:
        return releaseHammer();
    case Tool::Lacquer:
        return releaseLacquer();
    case Tool::Pump:
        return releasePump();
    case Tool::OilGun:
        return releaseOilGun();
    }
}

void P013_FixCar::restoreMyToolStatus(ZQSprite* tool)
{
    setEnabled(false, true);
    tool->stopAllActions();
    tool->restoreSavedPosition(kFlightSeconds);
    tool->restoreSavedScale(kFlightSeconds);
    tool->setVisible(true);
    // On the page, so that nothing which stops the tool can leave the page disabled.
    runAction(after(kFlightSeconds, [this, tool] { onNotifyOverToolRestored(tool); }));
}

void P013_FixCar::onNotifyOverToolRestored(Node* tool)
{
    setEnabled(true, true);
    convertToZQBase(tool)->restoreSavedZOrder();
}

void P013_FixCar::playPutDown()
{
    Common::sound.play("general:sfx_04");
}

void P013_FixCar::pointAt(const ZQSprite* target)
{
    if (target)
        TTip::sharedTip()->start(target, 0.5f);
}

void P013_FixCar::stopPointing()
{
    TTip::sharedTip()->stop();
}
