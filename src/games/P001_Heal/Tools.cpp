/*
 * Gives the page its tools and the rules they share for being picked up, dragged and released.
 * Each tool adds handlers of its own, which lead into the code for its work. Much hangs on
 * mustWait, which tells from the held food and from the states of the forceps and the filling tool
 * whether another tool has to be left alone. Closing a close-up also ends here, where both the
 * filling and the extraction are settled.
 */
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
    m_tools.setTouching(
        {.priority = std::nullopt, .swallows = std::nullopt, .isAnnounced = false, .releasesOnlyFromADrag = true});
    m_tools.setRules({.pickUp = [this](Tool& tool, const Touch& touch) { return toolOnTouchAble(tool, touch); },
                      .drag = [this](Tool& tool, ZQTouchEvent&) { return tool_OnMoving(tool); },
                      .release = [this](Tool& tool, ZQTouchEvent&) { return toolOnMoveEnded(tool); }});
    // A tool that was taken out of play for its work is back in it.
    m_tools.setHandlers({.release = [this](Tool& tool, ZQTouchEvent&) { sendHomeUnlessAtWork(tool); },
                         .landed =
                             [](Tool& tool) {
                                 Common::sound.play("general:sfx_04");
                                 tool.sprite().setEnabled(true, true);
                             }});
    LayoutParts parts(*m_jsonLayer);
    m_forceps = initTool(parts, "forceps", Kind::Forceps,
                         {.pickUp =
                              [this](Tool&, const Touch&) {
                                  // The upper tooth is pointed out until it is in the dish, even
                                  // if the lower one was pulled first.
                                  pointAtMiddleOf(m_upperTooth.isInDish ? m_lowerTooth.sprite : m_upperTooth.sprite);
                              },
                          .drag = [this](Tool&, ZQTouchEvent&) { return moveForceps(); }});
    m_closedForceps =
        initTool(parts, "forcepsclose", Kind::ClosedForceps,
                 {.pickUp = [this](Tool&, const Touch& touch) { m_twistReference = touch.location; },
                  .drag = [this](Tool&, ZQTouchEvent& event) { return moveClosedForceps(event.touch.location); }});
    m_fillingTool = initTool(parts, "fillingtool", Kind::Filling,
                             {.pickUp = [this](Tool&, const Touch&) { pointAtCavity(); },
                              .drag = [this](Tool&, ZQTouchEvent&) { return moveFillingTool(); }});
    m_electricBrush = initTool(parts, "toothbrushb", Kind::ElectricBrush,
                               {.pickUp = [this](Tool&, const Touch&) { startElectricBrush(); },
                                .release = [this](Tool&, ZQTouchEvent&) { releaseElectricBrush(); }});
    m_toothbrush = initTool(parts, "toothbrush", Kind::Toothbrush,
                            {.pickUp = [this](Tool&, const Touch&) { startToothbrush(); },
                             .drag = [this](Tool&, ZQTouchEvent&) { return moveToothbrush(); },
                             .release = [this](Tool&, ZQTouchEvent&) { releaseToothbrush(); }});
    m_tweezers = initTool(
        parts, "tweezers", Kind::Tweezers,
        {.pickUp = [this](Tool&, const Touch&) { pointAtMiddleOf(m_heldFood ? nullptr : m_food.lastVisible()); },
         .drag = [this](Tool&, ZQTouchEvent&) { return moveTweezers(); }});
    ZQSprite* dish = parts.sprite("dish02");
    const Node* dishMarker = parts.node("dish");
    // The marker and the tools are dereferenced below, so a part that was not found must end the
    // setup here.
    if (!parts.areAllThere())
        return false;

    // A marker at (500, 100) gives the point (70, 300).
    m_dish = {dish, dishMarker->getPosition() + kDishFromMarker};
    initForceps(parts);
    initFilling(parts);
    initElectricBrush(parts);
    initToothbrush(parts);
    initTweezers(parts);
    // The five calls above look up more parts, hence the second check.
    return parts.areAllThere();
}

// A tool has the name of its step.
Tool* P001_Heal::initTool(LayoutParts& parts, std::string_view name, Kind kind, ToolHandlers handlers)
{
    ZQSprite* sprite = parts.sprite(name);
    if (!sprite)
        return nullptr;
    // The closed forceps gets no step, tick or hint point: its work is recorded with the open one.
    if (kind == Kind::ClosedForceps)
        return parts.made(m_tools.add(sprite, {.kind = static_cast<int>(kind)}, std::move(handlers)));
    return parts.made(m_tools.add(sprite,
                                  {.kind = static_cast<int>(kind),
                                   .step = name,
                                   .tick = parts.child(sprite, kTickTag),
                                   .hintPoint = kMiddleOfMouth},
                                  std::move(handlers)));
}

// Whether another tool is in the middle of its work.
bool P001_Heal::mustWait(Kind kind) const
{
    // The tweezers is judged by the food in its grip and not by its state, which stays UnderWay
    // between two pieces. The forceps must wait while a piece is carried, but may work as soon as
    // it is dropped.
    if (m_heldFood)
        return kind != Kind::Tweezers;
    if (m_forceps->isUnderWay())
        return kind != Kind::Forceps && kind != Kind::ClosedForceps;
    // The two brushes are not asked about, so brushing does not make another tool wait.
    return m_fillingTool->isUnderWay() && kind != Kind::Filling;
}

bool P001_Heal::mayWork(const Tool& tool) const
{
    const Kind kind = tool.kind<Kind>();
    // Without a step of its own, the closed forceps is not asked whether it is done.
    return isMouthOpen() && !mustWait(kind) && (kind == Kind::ClosedForceps || !tool.isDone());
}

bool P001_Heal::toolOnTouchAble(Tool& tool, const Touch& touch)
{
    if (!isMouthOpen())
        return false;
    ZQSprite& sprite = tool.sprite();
    sprite.setZOrder(kHeldZOrder);
    const Kind kind = tool.kind<Kind>();
    if (mustWait(kind))
        return false;

    // The closed forceps stays where it is, since a move to the finger would pull it off a tooth
    // that is not yet free.
    if (kind != Kind::ClosedForceps) {
        if (tool.isDone())
            return false;
        sprite.loadSpriteTextureAddSuffix("_", "1");
        // First, because it stops the actions of the tool that it was pointing out.
        stopToolSpriteGuide();
        // Food is placed by carryFood, which runs on a drag. Tweezers gliding to the finger here
        // would leave their piece behind until then.
        if (!m_heldFood)
            sprite.runAction(moveTo(0.1f, touch.location));
    }
    m_toolPickedUp = &tool;
    Common::sound.play("general:sfx_03");
    return true;
}

bool P001_Heal::toolOnMoveEnded(Tool& tool)
{
    // A tool that was in the hand when the rinse began must still find its way home.
    const bool wasPickedUp = std::exchange(m_toolPickedUp, nullptr) == &tool;
    if (!isMouthOpen() && !wasPickedUp)
        return false;
    stopPointing();
    const Kind kind = tool.kind<Kind>();
    // The closed forceps stays where it is let go and was given no suffixed picture, and
    // finishPicking has already put the tweezers' own picture back.
    if (kind == Kind::ClosedForceps || mustWait(kind) || (kind == Kind::Tweezers && tool.isDone()))
        return false;
    tool.sprite().loadSpriteTextureRemoveSuffix("_");
    return true;
}

void P001_Heal::sendHomeUnlessAtWork(Tool& tool)
{
    // The tweezers may go home between two pieces, although its state is still UnderWay then. The
    // forceps may not from grip on, because dropTooth has yet to put it back in the closed one's
    // place.
    if (&tool == m_tweezers ? m_heldFood != nullptr : tool.isUnderWay())
        return;
    m_tools.sendHome(tool);
    resetToolSpriteGuide();
}

void P001_Heal::finishTool(Tool& tool, float wait)
{
    // The tool is captured by reference and used when the wait is over, so it must live until
    // then.
    m_steps.finish(tool.record().name, wait, [this, &tool] { seeRightMark(tool); });
}

// Hands a node to another parent without a visible jump. The world position must be read before
// the node leaves its old parent, and is then expressed in the space of the new one: the point
// (300, 200) becomes (200, 150) under a parent whose origin is at (100, 50) and which is neither
// turned nor scaled. A node that is no ZQ object is left alone.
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
    // Null until the forceps has gripped a tooth, as when the filling's close-up is closed first.
    if (m_grippedTooth)
        m_grippedTooth->spare->setVisible(true);
    // Nothing here tells which close-up was closed, so both kinds of work are ended. showDialog
    // also comes this way when its layout cannot be loaded.
    endFilling();
    endExtraction();
}
