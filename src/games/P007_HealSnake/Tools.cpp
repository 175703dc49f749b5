/*
 * Sets up the four tools and holds the steps they share. initTools collects the layout parts and
 * registers each tool with the toolbox, whose pick-up, drag and release callbacks lead to that
 * tool's own methods. Those methods come back here to lift a tool, send it home, count a unit of
 * work or complete the step. Parts must be looked up before areAllThere is asked, and the sprites
 * are used freely only after it has agreed.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P007_HealSnake/P007_HealSnake.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kToolZOrder = 6;
constexpr int kHeldZOrder = 10;
constexpr int kTickZOrder = 100;
constexpr Vec2 kWaitingBelow{0, -200};

struct Hint {
    const char* step;
    const char* tick;
    Vec2 glovePoint;
    bool mayShake;
};

// initTool finds its row by comparing the step's text and uses the row at once, so every step name
// passed to it must be listed here.
constexpr Hint kHints[] = {
    {P007_HealSnake::kBrokenEgg, "right1", {595.47f, 323.1f}, true},
    {P007_HealSnake::kOpacityLiquid, "right2", {739.23f, 352.03f}, true},
    {P007_HealSnake::kDropWater, "right3", {646.52f, 346.03f}, false},
    {P007_HealSnake::kInjectorLiquid, "right4", {745.23f, 373.02f}, true},
};

} // namespace

void P007_HealSnake::initTools(LayoutParts& parts)
{
    Node* background = parts.node("bg");
    initCracks(parts);
    ZQSprite* dish = parts.sprite("dish");
    m_pieceInDish = parts.sprite("eggpieceindish");
    m_bottomBar = parts.sprite("bottombar");
    m_snakeRect = parts.sprite("snakeRect");
    // Leaves before the dish and the other parts are used, since a lookup that failed may have
    // given null.
    if (!parts.areAllThere())
        return;

    m_tools.setTouching({.swallows = true});
    // Every return gives the tools back their touches, those that the laid syringe took from the others too.
    m_tools.setHandlers({.landed = [this](Tool&) { m_tools.setToolsEnabled(true); }});
    m_tweezers = initTool(
        parts, "tweezers", kBrokenEgg,
        {.pickUp = [this](Tool& tool, const Touch& touch) { onTweezersToolTouchAble(&tool.sprite(), touch); },
         .drag = [this](Tool& tool, ZQTouchEvent& event) { return onTweezersToolMoving(&tool.sprite(), event); },
         .release = [this](Tool& tool, ZQTouchEvent&) { onTweezersToolTouchEnded(&tool.sprite()); }});
    m_syringe = initTool(
        parts, "syringe1", kInjectorLiquid,
        {.pickUp = [this](Tool& tool, const Touch& touch) { onSyringeToolTouchAble(&tool.sprite(), touch); },
         .drag = [this](Tool& tool, ZQTouchEvent& event) { return onSyringeToolMoving(&tool.sprite(), event); },
         .release = [this](Tool& tool, ZQTouchEvent&) { onSyringeToolTouchEnded(&tool.sprite()); }});
    initInjector();
    m_drier =
        initTool(parts, "drier", kDropWater,
                 {.pickUp = [this](Tool& tool, const Touch& touch) { onDrierToolTouchAble(&tool.sprite(), touch); },
                  .drag = [this](Tool& tool, ZQTouchEvent& event) { return onDrierToolMoving(&tool.sprite(), event); },
                  .release = [this](Tool& tool, ZQTouchEvent&) { onDrierToolTouchEnded(&tool.sprite()); }});
    m_nozzle =
        initTool(parts, "nozzle", kOpacityLiquid,
                 {.pickUp = [this](Tool& tool, const Touch& touch) { onNozzleToolTouchAble(&tool.sprite(), touch); },
                  .drag = [this](Tool& tool, ZQTouchEvent& event) { return onNozzleToolMoving(&tool.sprite(), event); },
                  .release = [this](Tool& tool, ZQTouchEvent&) { onNozzleToolTouchEnded(&tool.sprite()); }});
    for (ZQSprite* tool : {m_drier, m_nozzle})
        parts.firstChild(tool);
    if (!parts.areAllThere())
        return;

    background->setVisible(true);
    dish->setVisible(true);
    dish->saveCurrentPosition();
    // The dish's other place lies one dish width to the right of its layout place: a dish 200 wide
    // at x -100 gets x 100. The layout place is saved first.
    m_dish = SlidingDish(dish, dish->getPosition() + Vec2{dish->getContentSize().width, 0});
    m_pieceInDish->saveCurrentPosition();
}

/// The tool waits below its place until the egg breaks; its tick, when it shows, stands above the rest.
ZQSprite* P007_HealSnake::initTool(LayoutParts& parts, std::string_view name, std::string_view step,
                                   ToolHandlers handlers)
{
    ZQSprite* sprite = parts.sprite(name);
    const auto hint = std::ranges::find(kHints, step, &Hint::step);
    ZQSprite* tick = parts.sprite(hint->tick);
    // Null tells initTools nothing by itself; the areAllThere check after the last tool is what
    // stops the setup.
    if (!sprite || !tick)
        return nullptr;
    tick->setZOrder(kTickZOrder);
    sprite->setVisible(true);
    sprite->setZOrder(kToolZOrder);
    if (!parts.made(m_tools.add(sprite,
                                {.step = step, .tick = tick, .mayShake = hint->mayShake, .hintPoint = hint->glovePoint},
                                std::move(handlers))))
        return nullptr;
    // Only the sprite moves, while the saved position remains the tool's real place: a tool saved
    // at y 80 starts at y -120.
    sprite->setPosition(sprite->getSavedPosition() + kWaitingBelow);
    return sprite;
}

void P007_HealSnake::pickUp(ZQSprite* tool, const Touch& touch)
{
    tool->setZOrder(kHeldZOrder);
    tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));
}

void P007_HealSnake::releaseTool(ZQSprite* tool, bool keepZOrder)
{
    stopPointing();
    Common::sound.play("general:sfx_04");
    // The tweezers ask to keep their z order, because their release handler sets one itself when a
    // piece was still held.
    if (!keepZOrder)
        tool->setZOrder(kToolZOrder);
    restoreMyToolStatus(tool, Toolbox::kFlightSeconds, true);
}

void P007_HealSnake::restoreMyToolStatus(ZQSprite* tool, float seconds, bool /*stopFirst*/)
{
    m_tools.sendHome(toolOf(tool), seconds);
}

// The step counts here and now: a finger lifted in the same frame sends the tool home with its actions stopped.
void P007_HealSnake::completeStep(ZQSprite* tool)
{
    Tool& finished = toolOf(tool);
    m_tools.sendHome(finished);
    m_tools.finish(finished);
}

bool P007_HealSnake::countUnit(SMedicalRecord& record)
{
    // With a count of 3, the first two calls leave 2 and 1 and return false, and the third reaches
    // 0 and returns true. NotBegun in between is what lets the tweezers take the next piece. Done
    // alone does not finish the step: the caller must go on to completeStep.
    if (--record.count > 0) {
        record.state = heal_state::NotBegun;
        return false;
    }
    record.state = heal_state::Done;
    return true;
}

void P007_HealSnake::setToolsEnabled(bool enabled)
{
    m_tools.setToolsEnabled(enabled);
    for (Tool* tool : m_tools.all()) {
        const bool usable = enabled && !tool->isDone();
        // Runs after the toolbox has set its tools, to bring each sprite in line with the rule
        // that a finished tool stays disabled. Sprites already in the right state are left alone.
        if (usable != tool->sprite().isEnabled())
            tool->sprite().setEnabled(usable, true);
    }
}

void P007_HealSnake::setMyToolMoveAble(ZQSprite* tool, bool movable, float wait)
{
    if (movable == tool->moveAble)
        return;
    // The change comes only after the wait, so the reference keeps the sprite alive until then.
    // The wait runs as an action of the page itself, which the callback also needs. The early
    // return above looks at the state now, not at the state when the wait ends.
    const Ref<ZQSprite> changing(tool);
    runAction(after(wait, [this, changing, movable] { m_tools.lock(toolOf(changing.get()), !movable); }));
}

void P007_HealSnake::pointAtOneOf(const Riders& riders)
{
    ZQUtils::randomize();
    pointAt(randomOf(riders));
}

void P007_HealSnake::stopToolParticles()
{
    // A tool may be let go before any emitter has been made, hence the test.
    if (m_toolParticles)
        m_toolParticles->stop();
}
