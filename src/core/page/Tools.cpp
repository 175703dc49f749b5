/*
 * Brings a page's tools back to their saved place, turn, size and drawing order, and adds particle
 * effects. saveToolStatus has to run before a flight, which reads what it stored. flyToolHome
 * enters each flight in m_flightsHome, and a delayed action on the page closes it, settles the
 * tool and calls the arrival handler. restoreToolStatus wraps this: it disables the page at
 * take-off and enables it in that handler.
 */
#include "core/page/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/system/Log.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

void PBase::saveToolStatus(Node* tool)
{
    ZQBase* base = convertToZQBase(tool);
    if (!base)
        return;
    base->saveCurrentPosition();
    base->saveCurrentRotate();
    base->saveCurrentScale();
    base->saveCurrentZOrder();
}

void PBase::restoreToolStatus(Node* tool, float seconds, bool stopFirst)
{
    // Checked before the page is disabled: flyToolHome would turn such a node away without calling
    // the handler that enables the page again.
    if (!convertToZQBase(tool))
        return log::error("a tool to send home is no framework node");
    setEnabled(false, true);
    flyToolHome(tool, seconds, stopFirst, [this, tool] { onNotifyOverToolRestored(tool); });
}

void PBase::flyToolHome(Node* tool, float seconds, bool stopFirst, std::function<void()> arrived, bool locked)
{
    ZQBase* base = convertToZQBase(tool);
    if (!base)
        return log::error("a tool to send home is no framework node");
    if (locked)
        base->moveAble = false;
    if (stopFirst)
        tool->stopAllActions();
    base->restoreSavedPosition(seconds);
    base->restoreSavedRotate(seconds);
    base->restoreSavedScale(seconds);
    tool->runAction(show());
    const int flight = ++m_flightsStarted;
    // A new flight of the same tool replaces the entry of the one before. If flight 5 starts while
    // 4 is under way, the delayed action of 4 finds number 5 and returns, so only 5 can land the
    // tool and report its arrival.
    m_flightsHome[tool] = {.number = flight, .isLocked = locked};
    const std::int64_t started = ZQUtils::millisecond();
    // Runs on the page, not on the tool, so that stopping the tool's actions cannot cancel the
    // landing. The Ref keeps the tool alive until then.
    runAction(after(seconds, [this, flight, started, held = Ref<Node>(tool), arrived = std::move(arrived)] {
        const auto found = m_flightsHome.find(held.get());
        if (found == m_flightsHome.end() || found->second.number != flight)
            return;
        m_flightsHome.erase(found);
        // A child who has taken the tool again on its way has ended the flight.
        if (convertToZQBase(held.get())->touchBeganTime > started)
            return;
        // Whatever stopped the tool's actions on the way, it lands at home.
        ZQBase* landed = convertToZQBase(held.get());
        landed->restoreSavedPosition();
        landed->restoreSavedRotate();
        landed->restoreSavedScale();
        landed->restoreSavedZOrder();
        if (arrived)
            arrived();
    }));
}

bool PBase::isFlyingHomeLocked(const Node* tool) const
{
    const auto found = m_flightsHome.find(tool);
    return found != m_flightsHome.end() && found->second.isLocked;
}

bool PBase::isAnyToolFlyingHomeLocked() const
{
    return std::ranges::any_of(m_flightsHome, [](const auto& flight) { return flight.second.isLocked; });
}

void PBase::onNotifyOverToolRestored(Node* tool)
{
    Common::sound.play("general:sfx_04");
    enableAfterToolRestored(tool);
}

void PBase::enableAfterToolRestored(Node* tool)
{
    setEnabled(true, true);
    if (ZQBase* base = convertToZQBase(tool))
        base->restoreSavedZOrder();
}

void PBase::addParticleEffect(std::string_view file, Vec2 point, Node* parent)
{
    // An effect that cannot be created is left out. Without a parent it goes to the page's JSON
    // layer.
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles)
        return;
    particles->setPosition(point);
    particles->setAutoRemove(true);
    (parent ? parent : m_jsonLayer)->addChild(particles, 100);
}
