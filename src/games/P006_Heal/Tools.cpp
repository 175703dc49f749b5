/*
 * Builds the page's tools from the layout and gives them shared rules for pick-up, drag and
 * release, beside the handlers of each one. initTools looks up the tools and their tips, then
 * brings in the scenery, the dishes and the bar; it gives up early if a part is absent. The shared
 * drag rule may settle a step itself or leave it open with an empty result. The remaining methods
 * send tools home, lock them and find their corners for the handlers.
 */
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
    m_tools.setRules({.pickUp = [this](Tool& tool, const Touch& touch) { return onBtnTouchAble(tool, touch); },
                      .drag = [this](Tool& tool, ZQTouchEvent&) { return onBtnMoving(tool); },
                      .release = [](Tool& tool, ZQTouchEvent&) { return onBtnTouchEnded(tool); }});
    using Game = P006_Heal;
    m_aurilave = initTool(parts, "aurilave", kNoseInSnivel,
                          ToolHandlers::of(this, &Game::pointAtNostril, &Game::moveAurilave, &Game::releaseAurilave),
                          {531.61f, 339.06f});
    m_rattrap = initTool(parts, "rattrap", kCatchMouse,
                         ToolHandlers::of(this, nullptr, &Game::moveRattrap, &Game::releaseRattrap));
    m_dropper = initTool(parts, "dropper", kReducingTumor,
                         ToolHandlers::of(this, &Game::pickUpDropper, &Game::moveDropper, &Game::releaseDropper),
                         {638.42f, 334.04f});
    m_shaver = initTool(parts, "shaver", kShaveVibrissa,
                        ToolHandlers::of(this, &Game::startShaver, &Game::moveShaver, &Game::releaseShaver),
                        {668.4f, 454.79f});
    m_tweezers = initTool(parts, "tweezers", kRemoveAnt,
                          {.pickUp = [this](Tool&, const Touch&) { m_wasAntDropped = false; },
                           .drag = [this](Tool&, ZQTouchEvent& event) { return moveTweezers(event.touch.location); },
                           .release = [this](Tool&, ZQTouchEvent&) { releaseTweezers(); }});
    m_waterpipe = initTool(parts, "waterpipe", kWashNose,
                           {.pickUp = [this](Tool&, const Touch&) { pointAt(m_washTargets.random()); },
                            .drag = [this](Tool&, ZQTouchEvent&) { return moveWaterpipe(); },
                            .release =
                                [this](Tool& tool, ZQTouchEvent&) {
                                    // During a wash the pipe stays where it was let go;
                                    // removeWaterUp sends it home later.
                                    if (m_washMode == 0)
                                        sendHomeAloud(tool);
                                }},
                           {746.2f, 428.85f});
    // initTool returns null for an absent part, so this check must come before the tools are
    // dereferenced below.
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
    // The bar climbs by half its height: one 120 tall ends at y 60.
    bar->runAction(moveBy(1, {0, bar->getBoundingBox().height / 2}));
}

// The idle hint points out only the tools with a hint point.
Tool* P006_Heal::initTool(LayoutParts& parts, std::string_view name, std::string_view step, ToolHandlers handlers,
                          Vec2 hint)
{
    ZQSprite* sprite = parts.sprite(name);
    Node* tick = parts.node("right_" + std::string(name));
    if (!sprite || !tick)
        return nullptr;
    Tool* tool = parts.made(initBtnProperty(sprite, tick, step, std::move(handlers), hint));
    if (tool)
        initBtnAction(*tool);
    return tool;
}

Tool* P006_Heal::initBtnProperty(ZQSprite* sprite, Node* tick, std::string_view step, ToolHandlers handlers, Vec2 hint)
{
    // A hint of {0, 0} counts as none, so a tool cannot be hinted at that very point.
    return m_tools.add(sprite, {.step = step, .tick = tick, .isHinted = hint != Vec2{}, .hintPoint = hint},
                       std::move(handlers));
}

// They rise from below the bar.
void P006_Heal::initBtnAction(Tool& tool)
{
    ZQSprite& sprite = tool.sprite();
    // A tool with its home at y 60 starts at y -90 and takes 1.5 seconds to rise.
    sprite.setPosition(tool.home() + kBelowTheBar);
    sprite.setVisible(true);
    sprite.restoreSavedPosition(1.5f);
}

SlidingDish P006_Heal::initDish(ZQSprite* dish) const
{
    const float width = dish->getContentSize().width;
    dish->setVisible(true);
    // With a centred anchor the dish waits just off the left edge, and that hidden place is the
    // one saved. With the origin at 0 and a width of 200 it waits at x -100, and its open place is
    // x 100.
    dish->setPositionX(m_visibleOrigin.x - width / 2);
    dish->saveCurrentPosition();
    return {dish, dish->getPosition() + Vec2{width, 0}};
}

bool P006_Heal::onBtnTouchAble(Tool& tool, const Touch& touch)
{
    ZQSprite& sprite = tool.sprite();
    // Whatever was moving it home would now pull against the finger.
    sprite.stopAllActions();
    if (&tool != m_waterpipe)
        sprite.loadSpriteTextureAddSuffix("_", "1");
    if (glidesToFinger(tool))
        sprite.runAction(moveTo(0.1f, touch.location));
    return true;
}

// The waterpipe glides only until its wash has begun. The aurilave and the rattrap go by the
// dropper's record, not their own, so they stop gliding once the dropper is done; the other tools
// go by their own.
bool P006_Heal::glidesToFinger(const Tool& tool) const
{
    if (&tool == m_waterpipe)
        return tool.record().state == heal_state::NotBegun;
    return (&tool == m_aurilave || &tool == m_rattrap ? *m_dropper : tool).record().state != heal_state::Done;
}

std::optional<bool> P006_Heal::onBtnMoving(Tool& tool)
{
    ZQSprite& sprite = tool.sprite();
    m_toolDraggedLast = &sprite;
    sprite.setZOrder(kHeldZOrder);
    m_shaverSkeleton->setZOrder(kHeldZOrder);
    if (&tool == m_rattrap)
        keepInWindow(&sprite);
    // Before the ailments are out the step is answered here, and the drips are not even tested.
    if (!m_areAilmentsOut)
        return true;
    // Tried for whichever tool is held. When it succeeds and the last drip is gone, the step is
    // settled here for the tweezers and the waterpipe.
    if (suckUpDrip(tool)) {
        if (&tool == m_aurilave)
            stopPointing();
        if (m_drips.empty() && (&tool == m_tweezers || &tool == m_waterpipe))
            return true;
    }
    return std::nullopt;
}

bool P006_Heal::onBtnTouchEnded(Tool& tool)
{
    tool.sprite().setZOrder(kReleasedZOrder);
    stopPointing();
    return true;
}

void P006_Heal::sendHomeAloud(Tool& tool, bool mayBeTakenOnItsWay)
{
    restoreMyToolStatus(tool, Toolbox::kFlightSeconds, mayBeTakenOnItsWay);
    Common::sound.play("general:sfx_04");
}

void P006_Heal::setToolsEnabled(bool enabled)
{
    // Enabling leaves finished tools locked; disabling locks all of them.
    for (Tool* tool : m_tools.all())
        setMyToolMoveAble(*tool, enabled && !tool->isDone(), 0);
    m_tools.setToolsEnabled(enabled);
}

void P006_Heal::setMyToolMoveAble(Tool& tool, bool movable, float wait)
{
    // The tool is captured by reference and must outlive the wait; movable is fixed now, whatever
    // happens to the tool meanwhile.
    const auto apply = [this, &tool, movable] { m_tools.lock(tool, !movable); };
    if (wait > 0)
        runAction(after(wait, apply));
    else
        apply();
}

// The corner where the waterpipe's nozzle is taken to be, and where a dropped ant starts its way
// into the dish.
Vec2 P006_Heal::topLeftOf(const Tool& tool)
{
    const Rect rect = tool.sprite().getContentRectInWorld();
    return {rect.x, rect.top()};
}
