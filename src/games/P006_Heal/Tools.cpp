#include "games/P006_Heal/P006_Heal.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kToolPriority = -10;
constexpr int kRattrapPriority = -111;
constexpr int kReleasedZOrder = 6;
constexpr Vec2 kBelowTheBar{0, -150};

} // namespace

void P006_Heal::initTools(LayoutParts& parts)
{
    m_tools.setTouching({.priority = kToolPriority, .swallows = true});
    m_tools.setHandlers({.pickUp = [this](Tool& tool, const Touch& touch) { onBtnTouchAble(tool, touch); },
                         .drag = [this](Tool& tool, ZQTouchEvent& event) { return onBtnMoving(tool, event); },
                         .release = [this](Tool& tool, ZQTouchEvent&) { onBtnTouchEnded(tool); }});
    m_aurilave = initTool(parts, "aurilave", Kind::Aurilave, kNoseInSnivel, {531.61f, 339.06f});
    m_rattrap = initTool(parts, "rattrap", Kind::Rattrap, kCatchMouse);
    m_dropper = initTool(parts, "dropper", Kind::Dropper, kReducingTumor, {638.42f, 334.04f});
    m_shaver = initTool(parts, "shaver", Kind::Shaver, kShaveVibrissa, {668.4f, 454.79f});
    m_tweezers = initTool(parts, "tweezers", Kind::Tweezers, kRemoveAnt);
    m_waterpipe = initTool(parts, "waterpipe", Kind::Waterpipe, kWashNose, {746.2f, 428.85f});
    if (!parts.areAllThere())
        return;
    m_rattrap->sprite().touchPriority = kRattrapPriority;
    m_catchArea = parts.firstChild(&m_rattrap->sprite());
    m_dropperTip = parts.firstChild(&m_dropper->sprite());
    m_shaverTip = parts.firstChild(&m_shaver->sprite());
    m_tweezersTip = parts.firstChild(&m_tweezers->sprite());
    ZQSprite* antDish = parts.sprite("dishant");
    ZQSprite* mouseDish = parts.sprite("dish");
    m_antInDish = parts.firstChild(antDish);
    m_mouseInDish = parts.firstChild(mouseDish);
    Node* bar = parts.node("bottombar");
    const auto scenery = {parts.node("bg"), parts.node("pipe"), bar};
    if (!parts.areAllThere())
        return;

    for (Node* piece : scenery)
        piece->setVisible(true);
    m_antDish = initDish(antDish);
    m_mouseDish = initDish(mouseDish);
    for (ZQSprite* animal : {m_antInDish, m_mouseInDish}) {
        animal->saveCurrentPosition();
        animal->setVisible(false);
    }
    for (Node* child : m_waterpipe->sprite().getChildren())
        child->setVisible(true);
    bar->setPosition({667, 0});
    bar->runAction(moveBy(1, {0, bar->getBoundingBox().height / 2}));
}

// The idle hint points out only the tools with a hint point.
Tool* P006_Heal::initTool(LayoutParts& parts, std::string_view name, Kind kind, std::string_view step, Vec2 hint)
{
    ZQSprite* sprite = parts.sprite(name);
    Node* tick = parts.node("right_" + std::string(name));
    if (!sprite || !tick)
        return nullptr;
    Tool* tool = parts.made(m_tools.add(
        sprite,
        {.kind = static_cast<int>(kind), .step = step, .tick = tick, .isHinted = hint != Vec2{}, .hintPoint = hint}));
    if (!tool)
        return nullptr;
    // They rise from below the bar.
    sprite->setPosition(tool->home() + kBelowTheBar);
    sprite->setVisible(true);
    sprite->restoreSavedPosition(1.5f);
    return tool;
}

SlidingDish P006_Heal::initDish(ZQSprite* dish) const
{
    const float width = dish->getContentSize().width;
    dish->setVisible(true);
    dish->setPositionX(m_visibleOrigin.x - width / 2);
    dish->saveCurrentPosition();
    return {dish, dish->getPosition() + Vec2{width, 0}};
}

void P006_Heal::onBtnTouchAble(Tool& tool, const Touch& touch)
{
    ZQSprite& sprite = tool.sprite();
    // Whatever was moving it home would now pull against the finger.
    sprite.stopAllActions();
    if (&tool != m_waterpipe)
        sprite.loadSpriteTextureAddSuffix("_", "1");
    if (glidesToFinger(tool))
        sprite.runAction(moveTo(0.1f, touch.location));

    switch (tool.kind<Kind>()) {
    case Kind::Aurilave:
        return pointAtNostril();
    case Kind::Rattrap:
        return;
    case Kind::Dropper:
        m_hasDropperHit = false;
        return pointAt(m_tumours.random());
    case Kind::Shaver:
        return startShaver();
    case Kind::Tweezers:
        m_wasAntDropped = false;
        return;
    case Kind::Waterpipe:
        return pointAt(m_washTargets.random());
    }
}

bool P006_Heal::glidesToFinger(const Tool& tool) const
{
    if (&tool == m_waterpipe)
        return tool.record().state == heal_state::NotBegun;
    return (&tool == m_aurilave || &tool == m_rattrap ? *m_dropper : tool).record().state != heal_state::Done;
}

bool P006_Heal::onBtnMoving(Tool& tool, ZQTouchEvent& event)
{
    ZQSprite& sprite = tool.sprite();
    m_toolDraggedLast = &sprite;
    sprite.setZOrder(kHeldZOrder);
    m_shaverSkeleton->setZOrder(kHeldZOrder);
    if (&tool == m_rattrap)
        keepInWindow(&sprite);
    if (!m_areAilmentsOut)
        return true;

    if (suckUpDrip(tool)) {
        if (&tool == m_aurilave)
            stopPointing();
        if (m_drips.empty() && (&tool == m_tweezers || &tool == m_waterpipe))
            return true;
    }

    switch (tool.kind<Kind>()) {
    case Kind::Aurilave:
        return moveAurilave();
    case Kind::Rattrap:
        return moveRattrap();
    case Kind::Dropper:
        return moveDropper();
    case Kind::Shaver:
        return moveShaver();
    case Kind::Tweezers:
        return moveTweezers(event.touch.location);
    case Kind::Waterpipe:
        return moveWaterpipe();
    }
    return false;
}

void P006_Heal::onBtnTouchEnded(Tool& tool)
{
    tool.sprite().setZOrder(kReleasedZOrder);
    stopPointing();
    switch (tool.kind<Kind>()) {
    case Kind::Aurilave:
        return releaseAurilave();
    case Kind::Rattrap:
        return releaseRattrap();
    case Kind::Dropper:
        return releaseDropper();
    case Kind::Shaver:
        return releaseShaver();
    case Kind::Tweezers:
        return releaseTweezers();
    case Kind::Waterpipe:
        if (m_washMode == 0)
            sendHomeAloud(tool);
    }
}

void P006_Heal::sendHomeAloud(Tool& tool, bool mayBeTakenOnItsWay)
{
    m_tools.sendHome(tool, Toolbox::kFlightSeconds, mayBeTakenOnItsWay);
    Common::sound.play("general:sfx_04");
}

void P006_Heal::setToolsEnabled(bool enabled)
{
    for (Tool* tool : m_tools.all())
        m_tools.lock(*tool, !enabled || tool->isDone());
    m_tools.setToolsEnabled(enabled);
}

Vec2 P006_Heal::topLeftOf(const Tool& tool)
{
    const Rect rect = tool.sprite().getContentRectInWorld();
    return {rect.x, rect.top()};
}
