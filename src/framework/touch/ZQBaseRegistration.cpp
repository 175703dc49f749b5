/*
 * Connects a node to the input system through two listeners, one for the finger that clicks and
 * drags and one for all fingers of a pinch. Listener forwards each callback to the matching ZQBase
 * method, chosen by its mode. Flags, priority and swallowing are read when addTouchDelegate runs,
 * so set them before it.
 */
#include "framework/touch/ZQBase.h"

#include "engine/input/Input.h"

using namespace engine;

void ZQBase::addTouchDelegate()
{
    if (clickAble || moveAble || touchAble)
        m_followedFinger.listen(touchPriority, swallowTouches);
    // Never swallows, so the pinch listener does not keep touches from others.
    if (scaleAble || rotateAble)
        m_everyFinger.listen(touchPriority, false);
}

void ZQBase::removeTouchDelegate()
{
    input().removeTouchDelegate(m_followedFinger);
    input().removeTouchDelegate(m_everyFinger);
    // With the listeners gone no end of touch will arrive, so the state is reset here.
    abandonTouch();
}

bool ZQBase::isTouchRegistered() const
{
    return input().isRegistered(m_followedFinger) || input().isRegistered(m_everyFinger);
}

void ZQBase::blockTouches(int priority)
{
    clickAble = true;
    swallowTouches = true;
    touchPriority = priority;
    noClickMoveEffect();
}

void ZQBase::setNewTouchPriority(int priority)
{
    // Stored even when nothing is registered, for the next addTouchDelegate.
    touchPriority = priority;
    m_followedFinger.changePriority(priority);
    m_everyFinger.changePriority(priority);
}

void ZQBase::setAutoRegisterTouchDelegate(bool autoRegister, bool recursive)
{
    // Registers and unregisters nothing by itself; ZQNode reads the flag on entering and leaving
    // the scene.
    autoRegisterTouchDelegate = autoRegister;
    if (recursive)
        forEachFrameworkChild(
            [autoRegister](ZQBase& child) { child.setAutoRegisterTouchDelegate(autoRegister, true); });
}

void ZQBase::doOnExit()
{
    if (autoRegisterTouchDelegate)
        abandonTouch();
}

void ZQBase::Listener::listen(int priority, bool swallows)
{
    m_options.priority = priority;
    m_options.swallows = swallows;
    input().addTouchDelegate(*this, m_options);
}

void ZQBase::Listener::changePriority(int priority)
{
    if (priority != m_options.priority && input().isRegistered(*this))
        listen(priority, m_options.swallows);
}

bool ZQBase::Listener::onTouchBegan(const Touch& touch)
{
    // Holds the node until the handler returns, since a handler may drop the last other reference
    // to it and the owner with it.
    const Ref<Node> alive = m_owner.nodeInstance();
    if (m_options.mode == TouchOptions::Mode::Targeted)
        return m_owner.touchBegan(touch);
    m_owner.touchesBegan(touch);
    return true;
}

void ZQBase::Listener::onTouchMoved(const Touch& touch)
{
    pass(touch, &ZQBase::touchMoved, &ZQBase::touchesMoved);
}

void ZQBase::Listener::onTouchEnded(const Touch& touch)
{
    pass(touch, &ZQBase::touchEnded, &ZQBase::touchesEnded);
}

void ZQBase::Listener::onTouchCancelled(const Touch& touch)
{
    pass(touch, &ZQBase::touchCancelled, &ZQBase::touchesCancelled);
}

void ZQBase::Listener::pass(const Touch& touch, Receiver ofFollowedFinger, Receiver ofEveryFinger)
{
    const Ref<Node> alive = m_owner.nodeInstance();
    (m_owner.*(m_options.mode == TouchOptions::Mode::Targeted ? ofFollowedFinger : ofEveryFinger))(touch);
}
