/*
 * Keeps a node's touch handlers and passes each touch event on to the matching one. A setter that
 * takes a target hands it to the handler's `assign` together with `eventTarget`, and the `doEvent`
 * methods later call with `eventTarget`, so a target given for one event serves the handlers of
 * the others too. The click and moving setters also raise `clickAble` or `moveAble`, so they
 * should run before the node registers, when those flags are read.
 */
#include "framework/touch/ZQTouchHandlers.h"

using namespace engine;

void ZQTouchHandlers::setOnTouchAble(Target target, const ZQTouchHandler& handler)
{
    m_onTouchAble.assign(handler, target, eventTarget);
}

void ZQTouchHandlers::setOnClick(Target target, const ZQTouchHandler& handler)
{
    m_onClick.assign(handler, target, eventTarget);
    // The flag is only raised here, never lowered: with a null target, true stays true and false
    // stays false. To make the node unclickable, clear `clickAble` itself.
    clickAble |= target != nullptr;
}

void ZQTouchHandlers::setOnClick(const ZQTouchHandler& handler)
{
    m_onClick = handler;
    // With no target to go by, the handler itself decides: an empty one leaves the flag as it was.
    // `eventTarget` is not touched.
    clickAble |= static_cast<bool>(handler);
}

void ZQTouchHandlers::setOnDblClick(Target target, const ZQTouchHandler& handler)
{
    m_onDblClick.assign(handler, target, eventTarget);
    clickAble |= target != nullptr;
}

void ZQTouchHandlers::setOnDblClick(const ZQTouchHandler& handler)
{
    m_onDblClick = handler;
    clickAble |= static_cast<bool>(handler);
}

void ZQTouchHandlers::setOnBeforeMoving(Target target, const ZQTouchQuestion& handler)
{
    // Leaves `moveAble` alone, as does the will-move-to setter, so a node with only these
    // questions does not become movable through them.
    m_onBeforeMoving.assign(handler, target, eventTarget);
}

void ZQTouchHandlers::setOnWillMoveTo(Target target, const ZQEventQuestion& handler)
{
    m_onWillMoveTo.assign(handler, target, eventTarget);
}

void ZQTouchHandlers::setOnMoving(Target target, const ZQEventHandler& handler)
{
    m_onMoving.assign(handler, target, eventTarget);
    moveAble |= target != nullptr;
}

void ZQTouchHandlers::setOnMoving(const ZQEventHandler& handler)
{
    m_onMoving = handler;
    moveAble |= static_cast<bool>(handler);
}

void ZQTouchHandlers::setOnMoveEnded(Target target, const ZQEventHandler& handler)
{
    m_onMoveEnded.assign(handler, target, eventTarget);
    moveAble |= target != nullptr;
}

void ZQTouchHandlers::setOnMoveEnded(const ZQEventHandler& handler)
{
    m_onMoveEnded = handler;
    moveAble |= static_cast<bool>(handler);
}

void ZQTouchHandlers::setOnSelected(Target target, const ZQNodeHandler& handler)
{
    m_onSelected.assign(handler, target, eventTarget);
}

void ZQTouchHandlers::setOnTouchEnded(Target target, const ZQEventHandler& handler)
{
    m_onTouchEnded.assign(handler, target, eventTarget);
}

void ZQTouchHandlers::setOnTouchCancelled(Target target, const ZQEventHandler& handler)
{
    m_onTouchCancelled.assign(handler, target, eventTarget);
}

void ZQTouchHandlers::doEventTouchAble(Node* node, const Touch& touch)
{
    m_onTouchAble.call(eventTarget, node, touch);
}

void ZQTouchHandlers::doEventClick(Node* node, const Touch& touch)
{
    m_onClick.call(eventTarget, node, touch);
}

void ZQTouchHandlers::doEventDblClick(Node* node, const Touch& touch)
{
    m_onDblClick.call(eventTarget, node, touch);
}

bool ZQTouchHandlers::doEventBeforeMoving(Node* node, const Touch& touch)
{
    return m_onBeforeMoving.call(eventTarget, node, touch);
}

bool ZQTouchHandlers::doEventWillMoveTo(Node* node, ZQTouchEvent& event)
{
    // The event goes by reference, so a position rewritten by the handler reaches the caller.
    return m_onWillMoveTo.call(eventTarget, node, event);
}

void ZQTouchHandlers::doEventMoving(Node* node, ZQTouchEvent& event)
{
    m_onMoving.call(eventTarget, node, event);
}

void ZQTouchHandlers::doEventMoveEnded(Node* node, ZQTouchEvent& event)
{
    m_onMoveEnded.call(eventTarget, node, event);
}

void ZQTouchHandlers::doEventSelected(Node* node)
{
    m_onSelected.call(eventTarget, node);
}

void ZQTouchHandlers::doEventTouchEnded(Node* node, ZQTouchEvent& event)
{
    m_onTouchEnded.call(eventTarget, node, event);
}

void ZQTouchHandlers::doEventTouchCancelled(Node* node, ZQTouchEvent& event)
{
    m_onTouchCancelled.call(eventTarget, node, event);
}

void ZQTouchHandlers::copyTouchHandlers(const ZQTouchHandlers& from)
{
    // A source without a target keeps the present one, and the copied handlers are then called
    // with that. The handlers themselves are overwritten even by empty ones, and unlike the
    // setters this raises neither `clickAble` nor `moveAble`.
    if (from.eventTarget)
        eventTarget = from.eventTarget;
    m_onTouchAble = from.m_onTouchAble;
    m_onClick = from.m_onClick;
    m_onDblClick = from.m_onDblClick;
    m_onBeforeMoving = from.m_onBeforeMoving;
    m_onWillMoveTo = from.m_onWillMoveTo;
    m_onMoving = from.m_onMoving;
    m_onMoveEnded = from.m_onMoveEnded;
    m_onTouchEnded = from.m_onTouchEnded;
}
