#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Steps.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kHeldZOrder = 10;
constexpr Vec2 kMiddleOfMouth{650, 380};
constexpr Vec2 kDishFromMarker{-430, 200};
constexpr int kMillisecondsBetweenWiggles = 4999;

} // namespace

bool P001_Heal::initTools()
{
    LayoutParts parts(*m_jsonLayer);
    m_forceps = initTool(parts, "forceps", Tool::Forceps);
    m_closedForceps = initTool(parts, "forcepsclose", Tool::ClosedForceps);
    m_fillingTool = initTool(parts, "fillingtool", Tool::Filling);
    m_electricBrush = initTool(parts, "toothbrushb", Tool::ElectricBrush);
    m_toothbrush = initTool(parts, "toothbrush", Tool::Toothbrush);
    m_tweezers = initTool(parts, "tweezers", Tool::Tweezers);
    ZQSprite* dish = parts.sprite("dish02");
    const Node* dishMarker = parts.node("dish");
    if (!parts.areAllThere())
        return false;

    m_dish = {dish, dishMarker->getPosition() + kDishFromMarker};
    initForceps(parts);
    initFilling(parts);
    initElectricBrush(parts);
    initToothbrush(parts);
    initTweezers(parts);
    return parts.areAllThere();
}

// A tool has the name of its step.
ZQSprite* P001_Heal::initTool(LayoutParts& parts, std::string_view name, Tool kind)
{
    ZQSprite* tool = parts.sprite(name);
    if (!tool)
        return nullptr;
    tool->setUserTag(static_cast<float>(kind));
    addListenerTo(tool);
    if (kind != Tool::ClosedForceps) {
        parts.child(tool, kTickTag);
        tool->setUserData(findMedicalRecord(name));
        registGuideToolSprite(name, tool, true, kMiddleOfMouth);
    }
    return tool;
}

void P001_Heal::addListenerTo(ZQSprite* tool)
{
    tool->moveAble = true;
    tool->noClickMoveEffect();
    tool->setRelativeMove(true);
    tool->setOnTouchAble(this, &P001_Heal::toolOnTouchAble);
    tool->setOnWillMoveTo(this, &P001_Heal::tool_OnMoving);
    tool->setOnMoving(this, &P001_Heal::toolMoving);
    tool->setOnMoveEnded(this, &P001_Heal::toolOnMoveEnded);
    saveToolStatus(tool);
}

// Whether another tool is in the middle of its work.
bool P001_Heal::mustWait(Tool tool) const
{
    if (m_heldFood)
        return tool != Tool::Tweezers;
    if (isUnderWay(m_forceps))
        return tool != Tool::Forceps && tool != Tool::ClosedForceps;
    return isUnderWay(m_fillingTool) && tool != Tool::Filling;
}

void P001_Heal::toolOnTouchAble(ZQSprite* tool, const Touch& touch)
{
    if (!isMouthOpen())
        return;
    tool->setZOrder(kHeldZOrder);
    const Tool kind = kindOf(tool);
    if (mustWait(kind))
        return;

    if (kind != Tool::ClosedForceps) {
        if (recordOf(tool).finished)
            return;
        tool->loadSpriteTextureAddSuffix("_", "1");
        // First, because it stops the actions of the tool that it was pointing out.
        stopToolSpriteGuide();
        if (!m_heldFood)
            tool->runAction(moveTo(0.1f, touch.location));
    }
    m_toolPickedUp = tool;
    startTool(kind, touch.location);
    Common::sound.play("general:sfx_03");
}

void P001_Heal::startTool(Tool tool, Vec2 finger)
{
    switch (tool) {
    case Tool::Forceps:
        return pointAt(m_upperTooth.isInDish ? m_lowerTooth.sprite : m_upperTooth.sprite);
    case Tool::ClosedForceps:
        m_twistReference = finger;
        return;
    case Tool::Filling:
        return pointAtCavity();
    case Tool::ElectricBrush:
        return startElectricBrush();
    case Tool::Toothbrush:
        return startToothbrush();
    case Tool::Tweezers:
        return pointAt(m_heldFood ? nullptr : m_food.lastVisible());
    }
}

bool P001_Heal::tool_OnMoving(ZQSprite* tool, ZQTouchEvent& event)
{
    const Tool kind = kindOf(tool);
    if (!isMouthOpen() || mustWait(kind) || (kind != Tool::ClosedForceps && recordOf(tool).finished))
        return false;

    switch (kind) {
    case Tool::Forceps:
        return moveForceps();
    case Tool::ClosedForceps:
        return moveClosedForceps(event.touch.location);
    case Tool::Filling:
        return moveFillingTool();
    case Tool::Toothbrush:
        return moveToothbrush();
    case Tool::Tweezers:
        return moveTweezers();
    default:
        return true;
    }
}

void P001_Heal::toolOnMoveEnded(ZQSprite* tool)
{
    // A tool that was in the hand when the rinse began must still find its way home.
    const bool wasPickedUp = std::exchange(m_toolPickedUp, nullptr) == tool;
    if (!isMouthOpen() && !wasPickedUp)
        return;
    TTip::sharedTip()->stop();
    const Tool kind = kindOf(tool);
    if (kind == Tool::ClosedForceps || mustWait(kind) || (kind == Tool::Tweezers && recordOf(tool).finished))
        return;

    tool->loadSpriteTextureRemoveSuffix("_");
    if (kind == Tool::ElectricBrush)
        releaseElectricBrush();
    else if (kind == Tool::Toothbrush)
        releaseToothbrush();
    else if (kind == Tool::Tweezers ? !m_heldFood : !isUnderWay(tool))
        letGo(tool);
}

void P001_Heal::letGo(ZQSprite* tool)
{
    sendHome(tool);
    resetToolSpriteGuide();
}

void P001_Heal::finishTool(ZQSprite* tool, float wait)
{
    finishStep(*this, recordOf(tool), wait, [this, tool] { seeRightMark(tool); });
}

void P001_Heal::seeRightMark(Node* tool)
{
    seeRightMark2(tool->getChildByTag(kTickTag));
}

void P001_Heal::seeRightMark2(Node* tick)
{
    tick->setVisible(true);
    oneStepFinished();
}

void P001_Heal::layerChange(Node* node, Node* parent)
{
    if (!convertToZQBase(node))
        return;
    const Vec2 place = node->getWorldPosition();
    node->removeFromParent(false);
    node->setPosition(parent->convertToNodeSpace(place));
    parent->addChild(node);
}

void P001_Heal::pointAt(ZQSprite* target)
{
    if (target)
        TTip::sharedTip()->start(target->getContentRectInWorld().center(), 0.5f);
}

void P001_Heal::wiggleDishNowAndThen()
{
    if (m_effects.allows(kMillisecondsBetweenWiggles))
        m_dish.wiggle();
}

// Of both close-ups.
void P001_Heal::onCloseButtonClick()
{
    resetToolSpriteGuide();
    Common::sound.play("general:close");
    m_closeUp.close();
    if (m_grippedTooth)
        m_grippedTooth->spare->setVisible(true);
    endFilling();
    endExtraction();
}
