#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P003_Heal/P003_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

struct ToolFacts {
    P003_Heal::Tool kind;
    const char* node;
    const char* step;
    const char* tick;
    Vec2 glovePoint;
};

/// In the order in which they are set up.
constexpr ToolFacts kTools[] = {
    {P003_Heal::Tool::Spray, "Vermifuge", steps::kExpellingBees, "right_vermifuge", {417.83f, 543.6f}},
    {P003_Heal::Tool::Injector, "Injector", steps::kRemovingBladder, "right_injector", {700.33f, 411.92f}},
    {P003_Heal::Tool::Icebag, "Icebag", steps::kReducingLump, "right_icebag", {417.83f, 543.6f}},
    {P003_Heal::Tool::Duster, "Duster", steps::kCleaningBlots, "right_duster", {806.17f, 396.93f}},
    {P003_Heal::Tool::Needle, "Needle", steps::kSutureOfWound, "right_needle", {837.13f, 321.07f}},
};

constexpr const char* kTicks[] = {"right_needle", "right_duster", "right_icebag", "right_injector", "right_vermifuge"};

/// The order in which the tools are switched on and off.
constexpr P003_Heal::Tool kSwitchOrder[] = {P003_Heal::Tool::Spray, P003_Heal::Tool::Icebag, P003_Heal::Tool::Duster,
                                            P003_Heal::Tool::Needle, P003_Heal::Tool::Injector};

constexpr int kHeldZOrder = 100;
constexpr float kHintScale = 0.5f;
constexpr float kHomeSeconds = 0.3f;
constexpr float kTickWait = 0.5f;
constexpr float kInjectorTurn = -90;

const ToolFacts& factsOf(P003_Heal::Tool kind)
{
    return *std::ranges::find(kTools, kind, &ToolFacts::kind);
}

} // namespace

bool P003_Heal::initTools()
{
    LayoutParts parts(*m_sceneJson);
    m_dish = parts.sprite("dish");
    for (const char* tick : kTicks) {
        if (ZQSprite* mark = parts.sprite(tick))
            mark->setVisible(false);
    }
    for (const ToolFacts& facts : kTools) {
        ZQSprite* each = parts.sprite(facts.node);
        MedicalRecord* record = findMedicalRecord(facts.step);
        if (!each || !record)
            return false;
        tool(facts.kind) = each;
        each->setUserTag(static_cast<float>(facts.kind));
        each->setUserData(record);
        addListenerTo(each);
        openToolMoveAble(each);
    }
    for (const ToolFacts& facts : kTools)
        registGuideToolSprite(facts.step, tool(facts.kind), true, facts.glovePoint);
    return parts.areAllThere();
}

MedicalRecord* P003_Heal::recordOf(ZQSprite* tool)
{
    auto** record = tool->getUserData<MedicalRecord*>();
    return record ? *record : nullptr;
}

bool P003_Heal::isDone(ZQSprite* tool)
{
    return recordOf(tool)->finished;
}

bool P003_Heal::isInUse(ZQSprite* tool)
{
    return recordOf(tool)->state == heal_state::UnderWay;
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
    TPBase::toolOnTouchAble(tool, touch);
    tool->setZOrder(kHeldZOrder);
    m_lastActionMillis = ZQUtils::millisecond();
    tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));

    std::optional<Vec2> target;
    switch (kindOf(tool)) {
    case Tool::Spray:
        pickUpSpray(tool);
        m_toolInHand = steps::kExpellingBees;
        target = m_lumpPosition;
        break;
    case Tool::Injector:
        tool->setRotation(kInjectorTurn);
        showInUse(tool);
        m_toolInHand = steps::kRemovingBladder;
        target = anyOf(m_blisters);
        break;
    case Tool::Icebag:
        showInUse(tool);
        m_toolInHand = steps::kReducingLump;
        target = m_lumpPosition;
        break;
    case Tool::Duster:
        showInUse(tool);
        m_toolInHand = steps::kCleaningBlots;
        target = anyOf(m_blots);
        break;
    case Tool::Needle:
        showInUse(tool);
        m_toolInHand = steps::kSutureOfWound;
        target = m_wound->getPosition();
        break;
    }
    if (target)
        pointAt(*target);
}

void P003_Heal::pointAt(Vec2 target)
{
    m_tipFrom = target;
    m_tipTo = target;
    m_tipScale = kHintScale;
    startTipArrow();
}

void P003_Heal::toolOnMoving(ZQSprite* tool, ZQTouchEvent& event)
{
    tool->setPosition(tool->getParent()->convertToNodeSpace(event.touch.location));
    if (kindOf(tool) != Tool::Spray) {
        showAtRest(tool);
        showInUse(tool);
    }
    switch (kindOf(tool)) {
    case Tool::Spray:
        return moveSpray(tool);
    case Tool::Injector:
        tool->setRotation(kInjectorTurn);
        return moveInjector(tool);
    case Tool::Icebag:
        return moveIcebag(tool);
    case Tool::Duster:
        return moveDuster(tool);
    case Tool::Needle:
        return moveNeedle(tool);
    }
}

void P003_Heal::toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event)
{
    TPBase::toolOnMoveEnded(tool, event);
    const Tool kind = kindOf(tool);
    const bool staysInUse = kind == Tool::Injector || kind == Tool::Icebag || kind == Tool::Needle;
    if (staysInUse && isInUse(tool))
        return;
    sendHome(tool);
}

void P003_Heal::sendHome(ZQSprite* tool)
{
    restoreMyToolStatus(tool, kHomeSeconds, true);
}

void P003_Heal::onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record)
{
    Common::sound.play("general:sfx_04");
    const Tool kind = kindOf(tool);
    if (record->finished) {
        setMyToolVisible(m_sceneJson->find(factsOf(kind).tick), true, kTickWait);
        closeMoveAble(tool);
    } else if (kind == Tool::Injector) {
        openMoveAble(tool);
    }
    showAtRest(tool);
    if (kind == Tool::Spray)
        forgetMist();
}

void P003_Heal::setToolsEnabled(bool on)
{
    for (Tool kind : kSwitchOrder)
        setMyToolMoveAble(tool(kind), on && !isDone(tool(kind)), 0);
    for (Tool kind : kSwitchOrder)
        tool(kind)->setEnabled(on && !isDone(tool(kind)), true);
}

void P003_Heal::setToolsVisible(bool visible)
{
    for (Tool kind : kSwitchOrder)
        setMyToolVisible(tool(kind), visible, 0);
}

void P003_Heal::moveDishTool(float dy)
{
    m_dish->runAction(moveBy(0.8f, {0, dy}));
    for (ZQSprite* each : m_tools)
        each->runAction(moveBy(1.f, {0, dy}));
    for (const char* tick : kTicks)
        m_sceneJson->find(tick)->runAction(moveBy(1.f, {0, dy}));
}
