/*
 * Sets up the five tools of the tray and carries what they share when touched, dragged and let go.
 * A touch lifts the tool, notes its step and points the arrow at a target; a drag moves it and
 * hands over to the code of its kind; a release sends it home unless it is at work. On arrival the
 * tick of a finished step appears. Steps that end without the finger go through finishStep and
 * then letGo, in that order.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "games/P003_Heal/P003_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

struct TrayFacts {
    P003_Heal::Kind kind;
    const char* node;
    const char* step;
    const char* tick;
    Vec2 glovePoint;
};

/// In the order in which they are set up.
constexpr TrayFacts kTray[] = {
    {P003_Heal::Kind::Spray, "Vermifuge", steps::kExpellingBees, "right_vermifuge", {417.83f, 543.6f}},
    {P003_Heal::Kind::Injector, "Injector", steps::kRemovingBladder, "right_injector", {700.33f, 411.92f}},
    {P003_Heal::Kind::Icebag, "Icebag", steps::kReducingLump, "right_icebag", {417.83f, 543.6f}},
    {P003_Heal::Kind::Duster, "Duster", steps::kCleaningBlots, "right_duster", {806.17f, 396.93f}},
    {P003_Heal::Kind::Needle, "Needle", steps::kSutureOfWound, "right_needle", {837.13f, 321.07f}},
};

constexpr int kHeldZOrder = 100;
constexpr float kHintScale = 0.5f;
constexpr float kTickWait = 0.5f;
constexpr float kInjectorTurn = -90;
constexpr float kDishSeconds = 0.8f;
constexpr float kToolSlideSeconds = 1.f;

} // namespace

bool P003_Heal::initTools()
{
    m_tools.setHandlers(trayHandlers<ToolHandlers>());
    LayoutParts parts(*m_sceneJson);
    m_dish = parts.sprite("dish");
    for (const TrayFacts& facts : kTray) {
        // A lacking tick does not stop the loop; the check at the end makes the set-up fail.
        // moveDishTool relies on this, as it uses the ticks without a test.
        ZQSprite* tick = parts.sprite(facts.tick);
        if (tick)
            tick->setVisible(false);
        Tool* added = m_tools.add(
            parts, facts.node,
            {.kind = static_cast<int>(facts.kind), .step = facts.step, .tick = tick, .hintPoint = facts.glovePoint});
        if (!added)
            return false;
        // Kinds start at 1 and the array at 0, so Spray fills slot 0 and Needle slot 4.
        tool(facts.kind) = &added->sprite();
    }
    return parts.areAllThere();
}

void P003_Heal::showInUse(ZQSprite* tool)
{
    tool->loadSpriteTextureAddSuffix("_", "1");
}

std::optional<Vec2> P003_Heal::anyOf(const Targets& targets)
{
    if (ZQSprite* target = targets.random())
        return target->getPosition();
    return std::nullopt;
}

void P003_Heal::toolOnTouchAble(ZQSprite* tool, const Touch& touch)
{
    tool->setZOrder(kHeldZOrder);
    m_lastActionMillis = ZQUtils::millisecond();
    tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));

    // Stays empty when no blister or blot is left, and then no arrow is shown.
    std::optional<Vec2> target;
    switch (kindOf(tool)) {
    case Kind::Spray:
        pickUpSpray(tool);
        m_toolInHand = steps::kExpellingBees;
        target = m_lumpPosition;
        break;
    case Kind::Injector:
        tool->setRotation(kInjectorTurn);
        showInUse(tool);
        m_toolInHand = steps::kRemovingBladder;
        target = anyOf(m_blisters);
        break;
    case Kind::Icebag:
        showInUse(tool);
        m_toolInHand = steps::kReducingLump;
        target = m_lumpPosition;
        break;
    case Kind::Duster:
        showInUse(tool);
        m_toolInHand = steps::kCleaningBlots;
        target = anyOf(m_blots);
        break;
    case Kind::Needle:
        showInUse(tool);
        m_toolInHand = steps::kSutureOfWound;
        target = m_wound->getPosition();
        break;
    }
    if (target)
        pointTipArrowAt(*target, kHintScale);
}

void P003_Heal::toolOnMoving(ZQSprite* tool, ZQTouchEvent& event)
{
    tool->setPosition(tool->getParent()->convertToNodeSpace(event.touch.location));
    // The spray is left out because changeVermifuge gives it a second picture, which a drag would
    // at once replace with the first.
    if (kindOf(tool) != Kind::Spray) {
        showAtRest(tool);
        showInUse(tool);
    }
    switch (kindOf(tool)) {
    case Kind::Spray:
        return moveSpray(tool);
    case Kind::Injector:
        tool->setRotation(kInjectorTurn);
        return moveInjector(tool);
    case Kind::Icebag:
        return moveIcebag(tool);
    case Kind::Duster:
        return moveDuster(tool);
    case Kind::Needle:
        return moveNeedle(tool);
    }
}

void P003_Heal::toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event)
{
    TPBase::toolOnMoveEnded(tool, event);
    const Kind kind = kindOf(tool);
    // These stay where they work while their step is under way.
    const bool staysInUse = kind == Kind::Injector || kind == Kind::Icebag || kind == Kind::Needle;
    // The injector, ice bag and needle are placed by their own steps, so lifting the finger must
    // not take them away. Their steps therefore have to leave the under-way state before they call
    // letGo.
    if (staysInUse && isInUse(tool))
        return;
    Tool& each = *m_tools.of(tool);
    // A tool can be let go twice: if the finger lifts just before the last bee is driven off, the
    // spray is already flying when beesFlyAway calls letGo.
    if (!m_tools.isFlyingHome(each))
        m_tools.sendHome(each);
}

void P003_Heal::letGo(ZQSprite* tool)
{
    // No finger is involved, so the event is an empty one; the handler's own part here does not
    // read it.
    ZQTouchEvent none;
    toolOnMoveEnded(tool, none);
}

void P003_Heal::onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record)
{
    Common::sound.play("general:sfx_04");
    // The record has to be finished before the tool lands, or its tick is not shown by this
    // landing.
    if (record->finished)
        m_tools.showTick(*m_tools.of(tool), kTickWait);
    showAtRest(tool);
    // The mist belongs to one holding of the spray; pickUpSpray makes another.
    if (kindOf(tool) == Kind::Spray)
        forgetMist();
}

void P003_Heal::finishStep(Kind kind)
{
    Tool& finished = *m_tools.of(tool(kind));
    m_tools.lock(finished, true);
    m_steps.finish(finished.record().name);
}

void P003_Heal::setToolsVisible(bool visible)
{
    for (ZQSprite* each : m_sprites)
        setMyToolVisible(each, visible, 0);
}

void P003_Heal::moveDishTool(float dy)
{
    // The moves are relative, so a slide of -300 has to be followed by one of 300 to bring the
    // tray back. The tools and ticks take 1 s and the dish 0.8 s, so they settle a little after
    // it.
    m_dish->runAction(moveBy(kDishSeconds, {0, dy}));
    for (Tool* each : m_tools.all()) {
        each->sprite().runAction(moveBy(kToolSlideSeconds, {0, dy}));
        each->tick()->runAction(moveBy(kToolSlideSeconds, {0, dy}));
    }
}
