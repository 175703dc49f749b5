/*
 * Scales and turns a node by a second finger while a first finger, tracked by touchBegan and
 * touchMoved, holds it. Each move measures the line from lastWorldLocation to the second finger
 * and applies the change since the previous measurement. Both distance and angle must be cleared
 * between pinches, which endPinch does.
 */
#include "framework/touch/ZQBase.h"

#include "engine/scene/Director.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kFullTurn = 360.f;

float withinOneTurn(float degrees)
{
    return degrees > kFullTurn ? degrees - kFullTurn : degrees < 0 ? degrees + kFullTurn : degrees;
}

} // namespace

void ZQBase::touchesBegan(const Touch& touch)
{
    if (!isTouching || !(scaleAble || rotateAble) || touch.id == touchId)
        return;
    maybeClick = false;
    isPinching = true;
    // Outlasts the pinch until releaseTouch, so lifting the second finger does not bring the click
    // back.
    isMultiTouched = true;
}

void ZQBase::touchesMoved(const Touch& touch)
{
    if (!isTouching || !isPinching || touch.id == touchId)
        return;

    const Vec2 toSecondFinger = touch.location - lastWorldLocation;
    const double distance = std::hypot(double{toSecondFinger.x}, double{toSecondFinger.y});
    // Zero means no earlier measurement: the first move of a pinch just records one.
    if (pinchLastDistance != 0) {
        if (scaleAble)
            scaleByPinch(distance - pinchLastDistance);
        if (rotateAble && distance > 0)
            rotateByPinch(toSecondFinger);
    }
    pinchLastDistance = distance;
}

void ZQBase::scaleByPinch(double spread)
{
    // With a window 1000 wide, a spread of 50 gives 1 + 100 / 1000 = 1.1.
    const auto factor = static_cast<float>(1 + 2 * spread / director().getWinSize().width);
    const auto scaled = [&](float scale) {
        // The limits bound the magnitude; copysign keeps a mirrored node mirrored.
        return std::copysign(std::min(std::max(std::abs(scale * factor), minScale), maxScale), scale);
    };

    Node* node = nodeInstance();
    if (node->getScaleX() == node->getScaleY()) {
        node->setScale(scaled(node->getScale()));
    } else {
        node->setScaleX(scaled(node->getScaleX()));
        node->setScaleY(scaled(node->getScaleY()));
    }
}

void ZQBase::rotateByPinch(Vec2 toSecondFinger)
{
    const float angle = withinOneTurn(toDegrees(toSecondFinger.angle()));
    if (pinchLastAngle != 0) {
        const auto turn = static_cast<float>(angle - pinchLastAngle);
        // Wrapping absorbs the jump past 360: from 350 to 10 the turn is -340, and a rotation of
        // 100 becomes 440, then 80.
        nodeInstance()->setRotation(withinOneTurn(nodeInstance()->getRotation() - turn));
    }
    pinchLastAngle = angle;
}

void ZQBase::touchesEnded(const Touch& /*touch*/)
{
    endPinch();
}

void ZQBase::touchesCancelled(const Touch& /*touch*/)
{
    ZQUtils::log("touchesCancelled", "touches cancelled");
    resetVariable();
}

void ZQBase::endPinch()
{
    isPinching = false;
    pinchLastDistance = 0;
    pinchLastAngle = 0;
}
