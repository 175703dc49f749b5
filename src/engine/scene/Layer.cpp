/*
 * Ties a node to the input system for as long as it runs. The flags and options record what the
 * layer wants; onEnter registers it accordingly and onExit takes it off again, while the setters
 * apply a change at once if the layer is running.
 */
#include "engine/scene/Layer.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    Node::setAnchorPoint({0.5f, 0.5f});
    // Read once, at construction: a later change of the design size leaves existing layers as they
    // are.
    Node::setContentSize(director().getWinSize());
}

void Layer::setTouchEnabled(bool enabled)
{
    // The flag is stored even when the layer is not running; onEnter then acts on it.
    if (std::exchange(m_touchEnabled, enabled) == enabled || !isRunning())
        return;
    if (enabled)
        input().addTouchDelegate(*this, m_touchOptions);
    else
        input().removeTouchDelegate(*this);
}

void Layer::setTouchOptions(const TouchOptions& options)
{
    m_touchOptions = options;
    if (m_touchEnabled && isRunning())
        input().addTouchDelegate(*this, m_touchOptions);
}

void Layer::setKeypadEnabled(bool enabled)
{
    m_keypadEnabled = enabled;
    if (enabled && isRunning())
        input().addKeyDelegate(*this);
    else
        input().removeKeyDelegate(*this);
}

void Layer::onEnter()
{
    // Registers before the children do, so that at equal priority they are served first.
    if (m_touchEnabled)
        input().addTouchDelegate(*this, m_touchOptions);
    if (m_keypadEnabled)
        input().addKeyDelegate(*this);
    Node::onEnter();
}

void Layer::onExit()
{
    input().removeTouchDelegate(*this);
    input().removeKeyDelegate(*this);
    Node::onExit();
}

} // namespace engine
