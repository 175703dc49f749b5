#pragma once

#include "framework/touch/ZQHandler.h"
#include "framework/touch/ZQTouchEvent.h"
#include "framework/touch/ZQTouchFields.h"

using ZQNodeHandler = ZQHandler<void>;
using ZQTouchHandler = ZQHandler<void, const engine::Touch&>;
using ZQTouchQuestion = ZQHandler<bool, const engine::Touch&>;
using ZQEventHandler = ZQHandler<void, ZQTouchEvent&>;
using ZQEventQuestion = ZQHandler<bool, ZQTouchEvent&>;

/// The ten handlers of a framework node. Part of `ZQBase`.
///
///     forceps->setOnMoving(this, &Page::onForcepsMoved);    // void onForcepsMoved(ZQSprite*, ZQTouchEvent&)
///     ok->setOnClick([this] { close(); });
///     forceps->setOnMoving(nullptr, nullptr);               // no handler; it stays movable
///
/// A handler may remove, disable or unregister its node, and replace any handler. One target serves all the member
/// functions of a node: a null one keeps the last. It is not kept alive, so it must outlive the node's time in the
/// scene.
class ZQTouchHandlers : public ZQTouchSettings {
public:
    using Target = engine::RefCounted*;

    virtual ~ZQTouchHandlers() = default;

    /// The node has taken a touch.
    void setOnTouchAble(Target target, const ZQTouchHandler& handler);
    void setOnTouchAble(const ZQTouchHandler& handler) { m_onTouchAble = handler; }

    /// The finger has left within 15 units of where it came down. Makes the node clickable, unless the target is null.
    void setOnClick(Target target, const ZQTouchHandler& handler);
    void setOnClick(const ZQTouchHandler& handler);

    /// In place of a click that follows another within `dblClickTime`. Makes the node clickable likewise.
    void setOnDblClick(Target target, const ZQTouchHandler& handler);
    void setOnDblClick(const ZQTouchHandler& handler);

    /// Asked first at each move of the finger; false ignores the move.
    void setOnBeforeMoving(Target target, const ZQTouchQuestion& handler);
    void setOnBeforeMoving(const ZQTouchQuestion& handler) { m_onBeforeMoving = handler; }

    /// May rewrite the proposed position; false leaves the node where it is, with no moving event.
    void setOnWillMoveTo(Target target, const ZQEventQuestion& handler);
    void setOnWillMoveTo(const ZQEventQuestion& handler) { m_onWillMoveTo = handler; }

    /// The node has moved a step. Makes the node movable, unless the target is null.
    void setOnMoving(Target target, const ZQEventHandler& handler);
    void setOnMoving(const ZQEventHandler& handler);

    /// A node that is still movable was let go, moved or not, and it was no click. Makes the node movable likewise.
    void setOnMoveEnded(Target target, const ZQEventHandler& handler);
    void setOnMoveEnded(const ZQEventHandler& handler);

    /// The node was selected or deselected.
    void setOnSelected(Target target, const ZQNodeHandler& handler);
    void setOnSelected(const ZQNodeHandler& handler) { m_onSelected = handler; }

    /// Last in every touch, also when the node was disabled meanwhile; not when it left the scene or was unregistered.
    void setOnTouchEnded(Target target, const ZQEventHandler& handler);
    void setOnTouchEnded(const ZQEventHandler& handler) { m_onTouchEnded = handler; }

    /// The system took the touch away. All that a release does follows, the click too.
    void setOnTouchCancelled(Target target, const ZQEventHandler& handler);
    void setOnTouchCancelled(const ZQEventHandler& handler) { m_onTouchCancelled = handler; }

    // Each calls its handler. A subclass overrides them to act before or after it.

    virtual void doEventTouchAble(engine::Node* node, const engine::Touch& touch);
    virtual void doEventClick(engine::Node* node, const engine::Touch& touch);
    virtual void doEventDblClick(engine::Node* node, const engine::Touch& touch);
    virtual bool doEventBeforeMoving(engine::Node* node, const engine::Touch& touch);
    virtual bool doEventWillMoveTo(engine::Node* node, ZQTouchEvent& event);
    virtual void doEventMoving(engine::Node* node, ZQTouchEvent& event);
    virtual void doEventMoveEnded(engine::Node* node, ZQTouchEvent& event);
    virtual void doEventSelected(engine::Node* node);
    virtual void doEventTouchEnded(engine::Node* node, ZQTouchEvent& event);
    virtual void doEventTouchCancelled(engine::Node* node, ZQTouchEvent& event);

    Target eventTarget = nullptr;

protected:
    bool hasDblClickHandler() const { return static_cast<bool>(m_onDblClick); }
    /// Takes the target and the handlers of a touch's course: all but selected and cancelled.
    void copyTouchHandlers(const ZQTouchHandlers& from);
    void copySelectedHandler(const ZQTouchHandlers& from) { m_onSelected = from.m_onSelected; }

private:
    ZQTouchHandler m_onTouchAble;
    ZQTouchHandler m_onClick;
    ZQTouchHandler m_onDblClick;
    ZQTouchQuestion m_onBeforeMoving;
    ZQEventQuestion m_onWillMoveTo;
    ZQEventHandler m_onMoving;
    ZQEventHandler m_onMoveEnded;
    ZQNodeHandler m_onSelected;
    ZQEventHandler m_onTouchEnded;
    ZQEventHandler m_onTouchCancelled;
};
