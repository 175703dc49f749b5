/*
 * Follows one finger on a node from touchBegan to touchEnded and turns it into a click, a double
 * click or a drag. touchMoved decides whether the touch can still be a click and lets drag move
 * the node; touchEnded picks the outcome and releases the finger. The pinch code shares this
 * state: isPinching suspends dragging, and isMultiTouched rules out a click. The id of the finger
 * followed last is shared by all nodes, which lets exclusive ones refuse a second finger.
 */
#include "framework/touch/ZQBase.h"

#include "engine/memory/Shared.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kClickTolerance = 15.f;
/// A shorter step does not change the direction of a drag.
constexpr float kTurnStep = 20.f;

struct FollowedTouch {
    int id = ZQBase::kNoTouch;
};

bool headsForward(float step, bool before)
{
    // Steps of 25 and -25 give true and false; a step of 10 keeps the previous answer.
    return std::abs(step) > kTurnStep ? step > 0 : before;
}

} // namespace

int ZQBase::globalMovingTouchId()
{
    return shared<FollowedTouch>().id;
}

void ZQBase::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace)
{
    customizeTouchRect = rect;
    customizeTouchRectInNode = inNodeSpace;
    customizeTouchRectEnabled = true;
}

bool ZQBase::containsTouchLocation(const Touch& touch)
{
    const Vec2 inNode = nodeInstance()->convertToNodeSpace(touch.location);
    if (customizeTouchRectEnabled)
        return customizeTouchRect.contains(customizeTouchRectInNode ? inNode : touch.location);
    // Comparing in node space takes the node's own position, scale and rotation into account.
    return getContentRectNotTransform().contains(inNode);
}

Vec2 ZQBase::locationInParent(const Touch& touch)
{
    const Node* parent = nodeInstance()->getParent();
    // Without a parent the location never changes, so the offsets stay zero and a drag leaves the
    // node in place.
    return parent ? parent->convertToNodeSpace(touch.location) : lastLocation;
}

bool ZQBase::acceptsTouch(const Touch& touch)
{
    // The same finger may be followed by several nodes; a different one is refused by exclusive
    // nodes until the first is released.
    const bool fingerIsFree = globalMovingTouchId() == kNoTouch || globalMovingTouchId() == touch.id;
    return (clickAble || moveAble) && enabled && (invisibleTouchAble || ZQUtils::isVisibleInParent(nodeInstance())) &&
           (fingerIsFree || !exclusiveTouch) && !isTouching && !isMultiTouched && containsTouchLocation(touch);
}

bool ZQBase::touchBegan(const Touch& touch)
{
    if (!acceptsTouch(touch))
        return false;

    movingTouchId = touchId = shared<FollowedTouch>().id = touch.id;
    isTouching = true;
    touchBeganNodePosition = nodeInstance()->getPosition();
    touchBeganWorldLocation = lastWorldLocation = turnWorldLocation = touch.location;
    touchBeganLocation = lastLocation = locationInParent(touch);
    maxWorldOffset = {};
    touchBeganTime = ZQUtils::millisecond();
    // The directions left from the previous drag must not count as a turn on the first move.
    firstMove = true;
    endPinch();
    if (hasPressedLook())
        setEffect(true);
    maybeClick = true;
    doEventTouchAble(nodeInstance(), touch);
    return true;
}

void ZQBase::touchMoved(const Touch& touch)
{
    const Vec2 location = locationInParent(touch);
    if (!isPinching) {
        const Vec2 offset = touch.location - touchBeganWorldLocation;
        // Judged by the present offset on each axis: (12, -14) can still be a click, (15, 0)
        // cannot, and coming back makes it possible again.
        maybeClick = !isMultiTouched && std::abs(offset.x) < kClickTolerance && std::abs(offset.y) < kClickTolerance;
        if (doEventBeforeMoving(nodeInstance(), touch)) {
            if (moveAble)
                drag(touch, location);
            // A node that cannot be dragged drops its pressed look once the finger strays too far
            // for a click.
            if (!moveAble && !maybeClick && hasPressedLook())
                setEffect(isSelected);
        }
    }
    // Updated last because drag needs the previous locations, and also during a pinch, so that a
    // relative drag resumes without a jump and the pinch measures from the first finger's current
    // place.
    lastLocation = location;
    lastWorldLocation = touch.location;
}

void ZQBase::drag(const Touch& touch, Vec2 location)
{
    // Built before trackDirection, so on the move that turns, the turn offset still counts from
    // the earlier turning point.
    ZQTouchEvent event = newTouchEndedEvent(touch);
    trackDirection(touch.location - lastWorldLocation);

    if (moveX || moveY) {
        event.setPosition(proposedPosition(location));
        // moveAble is tested again because the handler may have switched it off. A refused move
        // sends no moving event.
        if (!doEventWillMoveTo(nodeInstance(), event) || !moveAble)
            return;
        nodeInstance()->setPosition(event.position());
    }
    doEventMoving(nodeInstance(), event);
}

void ZQBase::trackDirection(Vec2 step)
{
    const bool right = headsForward(step.x, movingRight);
    const bool up = headsForward(step.y, movingUp);
    if (!firstMove && (right != movingRight || up != movingUp))
        turnWorldLocation = lastWorldLocation;
    movingRight = right;
    movingUp = up;
    firstMove = false;
}

Vec2 ZQBase::proposedPosition(Vec2 location)
{
    // A relative drag adds the latest step to the current position; otherwise the whole way is
    // added to the starting one. A node from x 100 with a finger going from 40 to 70 lands at 130.
    const Vec2 start = relativeMove ? nodeInstance()->getPosition() : touchBeganNodePosition;
    const Vec2 way = location - (relativeMove ? lastLocation : touchBeganLocation);
    const Vec2 position = start + Vec2{moveX ? way.x : 0, moveY ? way.y : 0};

    const Rect& limit = customizeMoveAbleRect;
    // An area of zero size means no limit. With x from 0 to 200, a position of 230 becomes 200.
    if (limit.size() == Size{})
        return position;
    return {std::min(std::max(position.x, limit.x), limit.right()),
            std::min(std::max(position.y, limit.y), limit.top())};
}

void ZQBase::touchEnded(const Touch& touch)
{
    if (hasPressedLook())
        setEffect(isSelected);
    if (clickAble && maybeClick && !isMultiTouched && enabled)
        click(touch);

    ZQTouchEvent event = newTouchEndedEvent(touch);
    // A tap on a node that can be dragged but not clicked also ends as a move.
    if (moveAble && !(maybeClick && clickAble)) {
        if (toggleAble)
            setIsSelected(true);
        doEventMoveEnded(nodeInstance(), event);
    }
    // Released before the last event, so its handler finds the node free for a new touch; click
    // and move handlers still run with the touch held.
    releaseTouch();
    doEventTouchEnded(nodeInstance(), event);
}

void ZQBase::click(const Touch& touch)
{
    if (toggleAble)
        setIsSelected(!isSelected);

    const std::int64_t now = ZQUtils::millisecond();
    // With dblClickTime at 300, clicks at 1000 and 1250 make a click and then a double click.
    // Without a double click handler both are plain clicks.
    if (now - lastClickTime <= dblClickTime && hasDblClickHandler())
        doEventDblClick(nodeInstance(), touch);
    else
        doEventClick(nodeInstance(), touch);
    lastClickTime = now;
}

void ZQBase::touchCancelled(const Touch& touch)
{
    ZQUtils::log("touchCancelled", "touch cancelled");
    ZQTouchEvent event = newTouchEndedEvent(touch);
    doEventTouchCancelled(nodeInstance(), event);
    // Does the release, so the cancel event is followed by the ended event.
    touchEnded(touch);
}

ZQTouchEvent ZQBase::newTouchEndedEvent(const Touch& touch)
{
    const Vec2 location = locationInParent(touch);
    const Vec2 offset = location - touchBeganLocation;
    const Vec2 worldOffset = touch.location - touchBeganWorldLocation;
    const Vec2 step = touch.location - lastWorldLocation;
    const Vec2 turnOffset = touch.location - turnWorldLocation;
    // Keeps the largest distance per axis over the events built for this touch: after -80 and then
    // 10 it is still 80.
    maxWorldOffset = {std::max(maxWorldOffset.x, std::abs(worldOffset.x)),
                      std::max(maxWorldOffset.y, std::abs(worldOffset.y))};
    return {
        .x = location.x,
        .y = location.y,
        .offsetX = offset.x,
        .offsetY = offset.y,
        .worldOffsetX = worldOffset.x,
        .worldOffsetY = worldOffset.y,
        .maxWorldOffsetX = maxWorldOffset.x,
        .maxWorldOffsetY = maxWorldOffset.y,
        .stepX = step.x,
        .stepY = step.y,
        .turnOffsetX = turnOffset.x,
        .turnOffsetY = turnOffset.y,
        .duration = ZQUtils::millisecond() - touchBeganTime,
        .touch = touch,
    };
}

void ZQBase::releaseTouch()
{
    // Frees the shared id only if it is still this node's finger; another node may have begun
    // following a different one since.
    if (auto* followed = sharedIfAlive<FollowedTouch>(); followed && followed->id == movingTouchId)
        followed->id = kNoTouch;
    movingTouchId = kNoTouch;
    isTouching = false;
    isMultiTouched = false;
}

void ZQBase::resetVariable()
{
    releaseTouch();
    endPinch();
}

void ZQBase::abandonTouch()
{
    // No release will come to take the pressed look off.
    if (isTouching && hasPressedLook())
        setEffect(isSelected);
    resetVariable();
}
