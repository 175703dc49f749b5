#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P007_HealSnake/P007_HealSnake.h"
#include "games/common/LayoutParts.h"
#include "games/common/Steps.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kToolZOrder = 6;
constexpr int kHeldZOrder = 10;
constexpr int kTickZOrder = 100;
constexpr float kHintScale = 0.5f;
constexpr Vec2 kWaitingBelow{0, -200};

} // namespace

void P007_HealSnake::initTools(LayoutParts& parts)
{
    Node* background = parts.node("bg");
    initCracks(parts);
    m_dish = parts.sprite("dish");
    m_pieceInDish = parts.sprite("eggpieceindish");
    m_bottomBar = parts.sprite("bottombar");
    m_snakeRect = parts.sprite("snakeRect");
    for (int number = 1; number <= 4; ++number)
        m_ticks[number - 1] = parts.sprite(fmt::format("right{}", number));
    m_tweezers = initTool(parts, "tweezers");
    m_syringe = initTool(parts, "syringe1");
    m_drier = initTool(parts, "drier");
    m_nozzle = initTool(parts, "nozzle");
    for (ZQSprite* tool : {m_drier, m_nozzle})
        parts.firstChild(tool);
    if (!parts.areAllThere())
        return;

    background->setVisible(true);
    m_dish->setVisible(true);
    m_dish->saveCurrentPosition();
    m_pieceInDish->saveCurrentPosition();

    m_tweezers->setOnTouchAble(this, &P007_HealSnake::onTweezersToolTouchAble);
    m_tweezers->setOnWillMoveTo(this, &P007_HealSnake::onTweezersToolMoving);
    m_tweezers->setOnTouchEnded(this, &P007_HealSnake::onTweezersToolTouchEnded);
    m_syringe->setAutoRegisterTouchDelegate(true, true);
    m_syringe->setOnTouchAble(this, &P007_HealSnake::onSyringeToolTouchAble);
    m_syringe->setOnWillMoveTo(this, &P007_HealSnake::onSyringeToolMoving);
    m_syringe->setOnTouchEnded(this, &P007_HealSnake::onSyringeToolTouchEnded);
    initInjector();
    m_drier->setOnTouchAble(this, &P007_HealSnake::onDrierToolTouchAble);
    m_drier->setOnWillMoveTo(this, &P007_HealSnake::onDrierToolMoving);
    m_drier->setOnTouchEnded(this, &P007_HealSnake::onDrierToolTouchEnded);
    m_nozzle->setOnTouchAble(this, &P007_HealSnake::onNozzleToolTouchAble);
    m_nozzle->setOnWillMoveTo(this, &P007_HealSnake::onNozzleToolMoving);
    m_nozzle->setOnTouchEnded(this, &P007_HealSnake::onNozzleToolTouchEnded);
}

/// The tool waits below its place until the egg breaks.
ZQSprite* P007_HealSnake::initTool(LayoutParts& parts, std::string_view name)
{
    ZQSprite* tool = parts.sprite(name);
    if (!tool)
        return nullptr;
    tool->setVisible(true);
    tool->setZOrder(kToolZOrder);
    tool->saveCurrentZOrder();
    tool->saveCurrentPosition();
    tool->setPosition(tool->getSavedPosition() + kWaitingBelow);
    tool->saveCurrentRotate();
    tool->saveCurrentScale();
    tool->moveAble = true;
    tool->swallowTouches = true;
    tool->setRelativeMove(true);
    tool->noClickMoveEffect();
    return tool;
}

void P007_HealSnake::pickUp(ZQSprite* tool, const Touch& touch)
{
    Common::sound.play("general:sfx_03");
    tool->setZOrder(kHeldZOrder);
    tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));
    stopToolSpriteGuide();
}

void P007_HealSnake::putBack(ZQSprite* tool, bool keepZOrder)
{
    TTip::sharedTip()->stop();
    Common::sound.play("general:sfx_04");
    if (!keepZOrder)
        tool->setZOrder(kToolZOrder);
    restoreMyToolStatus(tool, 0.3f, true);
}

// The arrival waits on the page: whatever stops the tool's own actions cannot leave the page disabled.
void P007_HealSnake::restoreMyToolStatus(ZQSprite* tool, float seconds, bool stopFirst)
{
    setEnabled(false, true);
    if (stopFirst)
        tool->stopAllActions();
    tool->restoreSavedPosition(seconds);
    tool->restoreSavedRotate(seconds);
    tool->restoreSavedScale(seconds);
    tool->setVisible(true);
    const Ref<ZQSprite> returning(tool);
    runAction(after(seconds, [this, returning] { onNotifyOverToolRestored(returning.get()); }));
}

void P007_HealSnake::onNotifyOverToolRestored(Node* tool)
{
    setEnabled(true, true);
    if (ZQBase* framework = ZQBase::convertToZQBase(tool))
        framework->restoreSavedZOrder();
}

// The step counts here and now: a finger lifted in the same frame sends the tool home with its actions stopped.
void P007_HealSnake::completeStep(const Step& step)
{
    restoreMyToolStatus(step.tool, 0.3f, true);
    lock(step.tool);
    MedicalRecord* record = findMedicalRecord(step.name);
    if (!record || record->name != step.name)
        return;
    finishStep(*this, *record, 0, [this, tick = step.tick] {
        tick->setZOrder(kTickZOrder);
        tick->setVisible(true);
        oneStepFinished();
    });
}

bool P007_HealSnake::countUnit(SMedicalRecord& record)
{
    if (--record.count > 0) {
        record.state = heal_state::NotBegun;
        return false;
    }
    record.state = heal_state::Done;
    record.finished = true;
    return true;
}

void P007_HealSnake::setToolsEnabled(bool enabled)
{
    constexpr std::pair<ZQSprite * P007_HealSnake::*, const char*> kSteps[] = {
        {&P007_HealSnake::m_tweezers, kBrokenEgg},
        {&P007_HealSnake::m_syringe, kInjectorLiquid},
        {&P007_HealSnake::m_drier, kDropWater},
        {&P007_HealSnake::m_nozzle, kOpacityLiquid}};
    for (const auto& [member, step] : kSteps) {
        ZQSprite* tool = this->*member;
        const bool usable = enabled && !findMedicalRecordS(step)->finished;
        if (usable != tool->isEnabled())
            tool->setEnabled(usable, true);
        setMyToolMoveAble(tool, usable, 0);
    }
}

void P007_HealSnake::setMyToolMoveAble(ZQSprite* tool, bool movable, float wait)
{
    if (movable == tool->moveAble)
        return;
    const Ref<ZQSprite> changing(tool);
    runAction(
        after(wait, [changing, movable] { movable ? openMoveAble(changing.get()) : closeMoveAble(changing.get()); }));
}

void P007_HealSnake::pointAtOneOf(const Riders& riders)
{
    ZQUtils::randomize();
    if (ZQSprite* target = randomOf(riders))
        TTip::sharedTip()->start(target, kHintScale);
}

void P007_HealSnake::stopToolParticles()
{
    if (m_toolParticles)
        m_toolParticles->stop();
}
