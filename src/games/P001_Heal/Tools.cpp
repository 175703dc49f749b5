#include "engine/actions/Actions.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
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
    m_tools.setTouching({.isAnnounced = false, .releasesOnlyFromADrag = true});
    m_tools.setHandlers({.pickUp = [this](Tool& tool, const Touch& touch) { toolOnTouchAble(tool, touch); },
                         .drag = [this](Tool& tool, ZQTouchEvent& event) { return tool_OnMoving(tool, event); },
                         .release = [this](Tool& tool, ZQTouchEvent&) { toolOnMoveEnded(tool); },
                         // A tool that was taken out of play for its work is back in it.
                         .landed =
                             [](Tool& tool) {
                                 Common::sound.play("general:sfx_04");
                                 tool.sprite().setEnabled(true, true);
                             }});
    LayoutParts parts(*m_jsonLayer);
    m_forceps = initTool(parts, "forceps", Kind::Forceps);
    m_closedForceps = initTool(parts, "forcepsclose", Kind::ClosedForceps);
    m_fillingTool = initTool(parts, "fillingtool", Kind::Filling);
    m_electricBrush = initTool(parts, "toothbrushb", Kind::ElectricBrush);
    m_toothbrush = initTool(parts, "toothbrush", Kind::Toothbrush);
    m_tweezers = initTool(parts, "tweezers", Kind::Tweezers);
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
Tool* P001_Heal::initTool(LayoutParts& parts, std::string_view name, Kind kind)
{
    ZQSprite* sprite = parts.sprite(name);
    if (!sprite)
        return nullptr;
    if (kind == Kind::ClosedForceps)
        return parts.made(m_tools.add(sprite, {.kind = static_cast<int>(kind)}));
    return parts.made(m_tools.add(sprite, {.kind = static_cast<int>(kind),
                                           .step = name,
                                           .tick = parts.child(sprite, kTickTag),
                                           .hintPoint = kMiddleOfMouth}));
}

// Whether another tool is in the middle of its work.
bool P001_Heal::mustWait(Kind kind) const
{
    if (m_heldFood)
        return kind != Kind::Tweezers;
    if (m_forceps->isUnderWay())
        return kind != Kind::Forceps && kind != Kind::ClosedForceps;
    return m_fillingTool->isUnderWay() && kind != Kind::Filling;
}

void P001_Heal::toolOnTouchAble(Tool& tool, const Touch& touch)
{
    if (!isMouthOpen())
        return;
    ZQSprite& sprite = tool.sprite();
    sprite.setZOrder(kHeldZOrder);
    const Kind kind = tool.kind<Kind>();
    if (mustWait(kind))
        return;

    if (kind != Kind::ClosedForceps) {
        if (tool.isDone())
            return;
        sprite.loadSpriteTextureAddSuffix("_", "1");
        // First, because it stops the actions of the tool that it was pointing out.
        stopToolSpriteGuide();
        if (!m_heldFood)
            sprite.runAction(moveTo(0.1f, touch.location));
    }
    m_toolPickedUp = &tool;
    startTool(kind, touch.location);
    Common::sound.play("general:sfx_03");
}

void P001_Heal::startTool(Kind kind, Vec2 finger)
{
    switch (kind) {
    case Kind::Forceps:
        return pointAtMiddleOf(m_upperTooth.isInDish ? m_lowerTooth.sprite : m_upperTooth.sprite);
    case Kind::ClosedForceps:
        m_twistReference = finger;
        return;
    case Kind::Filling:
        return pointAtCavity();
    case Kind::ElectricBrush:
        return startElectricBrush();
    case Kind::Toothbrush:
        return startToothbrush();
    case Kind::Tweezers:
        return pointAtMiddleOf(m_heldFood ? nullptr : m_food.lastVisible());
    }
}

bool P001_Heal::tool_OnMoving(Tool& tool, ZQTouchEvent& event)
{
    const Kind kind = tool.kind<Kind>();
    if (!isMouthOpen() || mustWait(kind) || (kind != Kind::ClosedForceps && tool.isDone()))
        return false;

    switch (kind) {
    case Kind::Forceps:
        return moveForceps();
    case Kind::ClosedForceps:
        return moveClosedForceps(event.touch.location);
    case Kind::Filling:
        return moveFillingTool();
    case Kind::Toothbrush:
        return moveToothbrush();
    case Kind::Tweezers:
        return moveTweezers();
    default:
        return true;
    }
}

void P001_Heal::toolOnMoveEnded(Tool& tool)
{
    // A tool that was in the hand when the rinse began must still find its way home.
    const bool wasPickedUp = std::exchange(m_toolPickedUp, nullptr) == &tool;
    if (!isMouthOpen() && !wasPickedUp)
        return;
    stopPointing();
    const Kind kind = tool.kind<Kind>();
    if (kind == Kind::ClosedForceps || mustWait(kind) || (kind == Kind::Tweezers && tool.isDone()))
        return;

    tool.sprite().loadSpriteTextureRemoveSuffix("_");
    if (kind == Kind::ElectricBrush) {
        releaseElectricBrush();
    } else if (kind == Kind::Toothbrush) {
        releaseToothbrush();
    } else if (kind == Kind::Tweezers ? !m_heldFood : !tool.isUnderWay()) {
        m_tools.sendHome(tool);
        resetToolSpriteGuide();
    }
}

void P001_Heal::finishTool(Tool& tool, float wait)
{
    m_steps.finish(tool.record().name, wait, [this, &tool] { m_tools.showTick(tool); });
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
