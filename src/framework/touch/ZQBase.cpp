/*
 * Saves and restores a node's placement and enabled flag, starts its common actions and copies its
 * settings to a clone. There is one saved value of each kind, so a new save replaces the last, and
 * a restore without a save uses the field's initial value. Timed restores run as actions on the
 * node. copyProperties goes through the selection code, which fixes the order of its steps.
 */
#include "framework/touch/ZQBase.h"

#include "engine/actions/Actions.h"
#include "framework/touch/ZQActions.h"

using namespace engine;

ZQBase::~ZQBase()
{
    releaseTouch();
    // The toggle group holds a plain pointer to the selected node, which would dangle after this.
    leaveToggleGroup();
}

ZQInstanceType ZQBase::nodeZQInstanceType(Node* node)
{
    const ZQBase* base = convertToZQBase(node);
    return base ? base->getZQInstanceType() : ZQInstanceType::None;
}

void ZQBase::forEachFrameworkChild(const std::function<void(ZQBase&)>& visitor)
{
    for (Node* child : nodeInstance()->getChildren())
        if (ZQBase* base = convertToZQBase(child))
            visitor(*base);
}

void ZQBase::setEnabled(bool on, bool /*recursive*/)
{
    enabled = on;
}

void ZQBase::saveCurrentPosition()
{
    savedPosition = nodeInstance()->getPosition();
}

void ZQBase::restoreSavedPosition(float duration)
{
    if (duration > 0)
        runActionMoveTo(duration, savedPosition);
    else
        nodeInstance()->setPosition(savedPosition);
}

void ZQBase::saveCurrentScale()
{
    savedScaleX = nodeInstance()->getScaleX();
    savedScaleY = nodeInstance()->getScaleY();
}

void ZQBase::restoreSavedScale(float duration)
{
    if (duration > 0) {
        runActionScaleTo(duration, savedScaleX, savedScaleY);
    } else {
        nodeInstance()->setScaleX(savedScaleX);
        nodeInstance()->setScaleY(savedScaleY);
    }
}

void ZQBase::saveCurrentRotate()
{
    savedRotate = nodeInstance()->getRotation();
}

void ZQBase::restoreSavedRotate(float duration)
{
    if (duration > 0)
        nodeInstance()->runAction(rotateTo(duration, savedRotate));
    else
        nodeInstance()->setRotation(savedRotate);
}

void ZQBase::saveCurrentZOrder()
{
    savedZOrder = nodeInstance()->getZOrder();
}

void ZQBase::restoreSavedZOrder()
{
    nodeInstance()->setZOrder(savedZOrder);
}

void ZQBase::saveCurrentEnabled(bool recursive)
{
    savedEnabled = enabled;
    // The walk goes down through framework nodes alone, so one that sits below a plain node is not
    // reached.
    if (recursive)
        forEachFrameworkChild([](ZQBase& child) { child.saveCurrentEnabled(true); });
}

void ZQBase::restoreSavedEnabled(bool recursive)
{
    // A child that was never saved gets the initial value, true, so pass the same recursive flag
    // to save and restore.
    enabled = savedEnabled;
    if (recursive)
        forEachFrameworkChild([](ZQBase& child) { child.restoreSavedEnabled(true); });
}

void ZQBase::runActionRotateForever(float duration)
{
    // A full turn ends at the angle where it began, so the repeats join without a jump.
    nodeInstance()->runAction(forever(rotateBy(duration, 360.f)));
}

void ZQBase::runActionScaleTo(float duration, float scale)
{
    runActionScaleTo(duration, scale, scale);
}

void ZQBase::runActionScaleTo(float duration, float scaleX, float scaleY)
{
    nodeInstance()->runAction(scaleTo(duration, scaleX, scaleY));
}

void ZQBase::runActionMoveTo(float duration, Vec2 position, float wait)
{
    const ActionRef move = moveTo(duration, position);
    nodeInstance()->runAction(wait > 0 ? sequence(delay(wait), move) : move);
}

void ZQBase::runActionMoveTo(float duration, float x, float y, float wait)
{
    runActionMoveTo(duration, {x, y}, wait);
}

void ZQBase::runActionMoveIn(float duration, Vec2 offset, float wait)
{
    Node* node = nodeInstance();
    // Read before the shift, as the place to return to. From (100, 50) with offset (0, -200) the
    // node waits hidden at (100, -150), then shows and moves to (100, 50). A call during another
    // move would take the midway point as home.
    const Vec2 home = node->getPosition();
    node->setPosition(home + offset);
    node->setVisible(false);
    node->runAction(sequence(delay(wait), show(), moveTo(duration, home)));
}

void ZQBase::runActionMoveOut(float duration, Vec2 offset, float wait)
{
    const Vec2 home = nodeInstance()->getPosition();
    // Hidden before it is put back, so the jump home is not seen. It stays invisible there until
    // something shows it.
    nodeInstance()->runAction(sequence(delay(wait), moveTo(duration, home + offset), hide(), place(home)));
}

void ZQBase::runActionDelayRemove(float wait)
{
    nodeInstance()->runAction(sequence(delay(wait), ZQActionRemove::create()));
}

namespace {

// Z order, colour and opacity are not carried over here.
void copyPlacement(const Node& from, Node& to)
{
    to.setScaleX(from.getScaleX());
    to.setScaleY(from.getScaleY());
    to.setRotation(from.getRotation());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setPosition(from.getPosition());
    to.setVisible(from.isVisible());
}

// A touch setting added later must be listed here by hand, or copies keep their own value.
void copyResponse(const ZQTouchSettings& from, ZQTouchSettings& to)
{
    to.clickAble = from.clickAble;
    to.moveAble = from.moveAble;
    to.scaleAble = from.scaleAble;
    to.rotateAble = from.rotateAble;
    to.touchPriority = from.touchPriority;
    to.swallowTouches = from.swallowTouches;
    to.moveX = from.moveX;
    to.moveY = from.moveY;
    to.minScale = from.minScale;
    to.maxScale = from.maxScale;
    to.clickEffect = from.clickEffect;
    to.moveEffect = from.moveEffect;
    to.opacityEffect = from.opacityEffect;
    to.colorEffect = from.colorEffect;
    to.pressedOpacity = from.pressedOpacity;
    to.pressedColor = from.pressedColor;
}

} // namespace

void ZQBase::copyProperties(ZQBase* from, ZQBase* to, bool copyEvents)
{
    copyPlacement(*from->nodeInstance(), *to->nodeInstance());
    if (copyEvents) {
        to->copyTouchHandlers(*from);
        copyResponse(*from, *to);
    }
    if (from->customizeTouchRectEnabled)
        to->setCustomizeTouchRect(from->customizeTouchRect, from->customizeTouchRectInNode);

    // setIsSelected reads the toggle flags, the frame flag and the suffix, so they are set first.
    // If the source is the selected single toggle, selecting the copy deselects the source.
    to->toggleAble = from->toggleAble;
    to->singleToggle = from->singleToggle;
    to->selectedFrameEnabled = from->selectedFrameEnabled;
    to->setSelectedSpriteSuffix(from->selectedSuffix, from->selectedFileName);
    to->setIsSelected(from->isSelected);
    // Only now, so that taking over the selection is not reported as an event of the copy.
    if (copyEvents)
        to->copySelectedHandler(*from);

    to->userTag = from->userTag;
    // The copy gets its own std::any, but a pointer stored inside still leads to the same object.
    to->userData2 = from->userData2;
    to->relativeMove = from->relativeMove;
    // Written directly, so no setEnabled override runs.
    to->enabled = from->enabled;
    to->invisibleTouchAble = from->invisibleTouchAble;
}
