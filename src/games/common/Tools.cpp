/*
 * Turns sprites into a game's tools and carries their touches to what the game wants done. The
 * listeners set in add ask the box-wide rules first, then the tool's own handler or else the
 * shared one. Progress lives in a MedicalRecord, the book's or the tool's own, which decides
 * whether a tool may come back into play. The lock is kept twice, as m_isLocked for what the game
 * wants and as the sprite's moveAble for what holds now, and the two may differ during a flight
 * home.
 */
#include "games/common/Tools.h"

#include "core/page/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/system/Log.h"
#include "games/common/LayoutParts.h"
#include "games/common/StepBook.h"
#include "games/common/Steps.h"
#include "services/Common.h"

#include <algorithm>

using namespace engine;

Vec2 Tool::home() const
{
    return m_sprite->getSavedPosition();
}

Tool* Toolbox::add(LayoutParts& parts, std::string_view name, const ToolFacts& facts, ToolHandlers handlers)
{
    ZQSprite* sprite = parts.sprite(name);
    return sprite ? add(sprite, facts, std::move(handlers)) : nullptr;
}

Tool* Toolbox::add(ZQSprite* sprite, const ToolFacts& facts, ToolHandlers handlers)
{
    if (!sprite) {
        log::error("a tool without a sprite");
        return nullptr;
    }
    auto tool = std::make_unique<Tool>();
    tool->m_sprite = sprite;
    tool->m_kind = facts.kind;
    tool->m_tick = facts.tick ? facts.tick : sprite->getChildByTag(kTickTag);
    tool->m_hintTarget = facts.hintTarget;
    tool->m_handlers = std::move(handlers);
    if (facts.step.empty()) {
        tool->m_ownRecord = std::make_unique<MedicalRecord>();
        tool->m_record = tool->m_ownRecord.get();
    } else if (!(tool->m_record = m_steps.record(facts.step))) {
        // Leaves before the sprite is touched, so a failed add has changed nothing on it, and the
        // half-made tool is destroyed.
        return nullptr;
    }
    sprite->setUserData(tool->m_record);
    // The listeners keep a reference to the tool. It is on the heap, so its address survives the
    // move into m_tools below and the growth of that vector.
    listen(*tool);
    saveHome(*tool);
    if (!facts.step.empty() && facts.isHinted)
        m_page.registGuideToolSprite(facts.step, sprite, facts.mayShake, facts.hintPoint);
    return m_tools.emplace_back(std::move(tool)).get();
}

void Toolbox::listen(Tool& tool)
{
    ZQSprite& sprite = tool.sprite();
    sprite.noClickMoveEffect();
    sprite.setRelativeMove(m_touching.isRelative);
    if (m_touching.swallows)
        sprite.swallowTouches = *m_touching.swallows;
    if (m_touching.priority)
        sprite.touchPriority = *m_touching.priority;
    sprite.moveAble = true;
    // Registered even when it is locked before it enters the scene, so that unlocking it later is enough.
    sprite.touchAble = true;
    sprite.setOnTouchAble([this, &tool](const Touch& touch) {
        // Taken on its way home: the flight is over.
        if (isFlyingHome(tool))
            tool.sprite().stopAllActions();
        // Comes before the rule, so a pick-up that the rule then refuses has still made its sound
        // and stopped the hint.
        if (m_touching.isAnnounced) {
            Common::sound.play("general:sfx_03");
            m_page.stopToolSpriteGuide();
        }
        if (m_rules.pickUp && !m_rules.pickUp(tool, touch))
            return;
        if (const auto& pickUp = handler(tool, &ToolHandlers::pickUp))
            pickUp(tool, touch);
    });
    sprite.setOnWillMoveTo([this, &tool](ZQTouchEvent& event) {
        if (m_rules.drag) {
            // Tests whether there is an answer, not what it is: a rule that gives false ends the
            // step here with the tool left standing, and std::nullopt alone goes on to the
            // handler.
            if (const std::optional<bool> follows = m_rules.drag(tool, event))
                return *follows;
        }
        const auto& drag = handler(tool, &ToolHandlers::drag);
        return !drag || drag(tool, event);
    });
    sprite.setOnTouchEnded([this, &tool](ZQTouchEvent& event) {
        const ZQSprite& held = tool.sprite();
        // A flight home locks a tool too, but a drag that it cut short still ends.
        if (m_touching.releasesOnlyFromADrag && (tool.m_isLocked || (held.isMaybeClick() && held.clickAble)))
            return;
        if (m_rules.release && !m_rules.release(tool, event))
            return;
        if (const auto& release = handler(tool, &ToolHandlers::release))
            release(tool, event);
    });
}

Tool* Toolbox::of(const Node* sprite) const
{
    const auto found = std::ranges::find(m_tools, sprite, [](const auto& tool) { return tool->m_sprite; });
    if (found != m_tools.end())
        return found->get();
    log::error("a node that is no tool was taken for one");
    return nullptr;
}

std::vector<Tool*> Toolbox::all() const
{
    std::vector<Tool*> tools;
    for (const auto& tool : m_tools)
        tools.push_back(tool.get());
    return tools;
}

void Toolbox::sendHome(Tool& tool, float seconds, bool mayBeTakenOnItsWay, bool announcesLanding)
{
    m_page.flyToolHome(
        &tool.sprite(), seconds, true,
        [this, &tool, announcesLanding] {
            // Reads the lock on landing, not at take-off: a tool finished in mid-flight has
            // m_isLocked true by now and stays fixed.
            tool.sprite().moveAble = !tool.m_isLocked;
            if (const auto& landed = handler(tool, &ToolHandlers::landed); landed && announcesLanding)
                landed(tool);
        },
        !mayBeTakenOnItsWay);
}

bool Toolbox::isFlyingHome(const Tool& tool) const
{
    return m_page.isFlyingHome(&tool.sprite());
}

void Toolbox::lock(Tool& tool, bool locked)
{
    tool.m_isLocked = locked;
    // During a locked flight even an unlock leaves moveAble alone; the landing callback in
    // sendHome applies m_isLocked later.
    if (!m_page.isFlyingHomeLocked(&tool.sprite()))
        tool.sprite().moveAble = !locked;
}

void Toolbox::saveHome(Tool& tool)
{
    PBase::saveToolStatus(&tool.sprite());
}

bool Toolbox::finish(Tool& tool, float wait)
{
    lock(tool, true);
    if (tool.m_ownRecord) {
        // exchange gives the old value: the first call reads false and goes on, a second reads
        // true and stops before the tick.
        if (std::exchange(tool.m_ownRecord->finished, true))
            return false;
        tool.m_ownRecord->state = heal_state::Done;
        showTick(tool, wait);
        return true;
    }
    return m_steps.finish(tool.record().name, wait, [this, &tool] { showTick(tool); });
}

void Toolbox::showTick(const Tool& tool, float wait) const
{
    Node* tick = tool.tick();
    if (!tick)
        return;
    // The action runs on the page, so stopping the tool's own actions does not cancel it; the Ref
    // keeps the tick alive until then.
    if (wait > 0)
        m_page.runAction(after(wait, [held = Ref<Node>(tick)] { held->setVisible(true); }));
    else
        tick->setVisible(true);
}

void Toolbox::setToolsEnabled(bool enabled, const Tool* except)
{
    for (const auto& tool : m_tools) {
        if (tool.get() != except)
            tool->sprite().setEnabled(enabled && !tool->isDone(), true);
    }
}

void Toolbox::setToolsUsable(bool usable, const Tool* except)
{
    for (const auto& tool : m_tools) {
        if (tool.get() == except)
            continue;
        // With usable true, a finished tool still gets false here, so it is locked and disabled
        // again rather than revived.
        const bool isUsable = usable && !tool->isDone();
        lock(*tool, !isUsable);
        tool->sprite().setEnabled(isUsable, true);
    }
}
