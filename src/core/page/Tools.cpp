#include "core/page/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "services/Common.h"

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
    flyToolHome(tool, seconds, stopFirst, [this, tool] { onNotifyOverToolRestored(tool); });
}

void PBase::flyToolHome(Node* tool, float seconds, bool stopFirst, std::function<void()> arrived)
{
    setEnabled(false, true);
    if (stopFirst)
        tool->stopAllActions();
    ZQBase* base = convertToZQBase(tool);
    if (!base)
        return;
    base->restoreSavedPosition(seconds);
    base->restoreSavedRotate(seconds);
    base->restoreSavedScale(seconds);
    tool->runAction(sequence(show(), after(seconds, std::move(arrived))));
}

void PBase::onNotifyOverToolRestored(Node* tool)
{
    Common::sound.play("general:sfx_04");
    setEnabled(true, true);
    if (ZQBase* base = convertToZQBase(tool))
        base->restoreSavedZOrder();
}

void PBase::addParticleEffect(std::string_view file, Vec2 point, Node* parent)
{
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles)
        return;
    particles->setPosition(point);
    particles->setAutoRemove(true);
    (parent ? parent : m_jsonLayer)->addChild(particles, 100);
}
