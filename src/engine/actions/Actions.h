#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <functional>
#include <vector>

/// Builds actions, so that a timed sequence reads like its description:
///
///     glove->runAction(forever(sequence(hide(), delay(3.f), show(), moveBy(1.f, {0, 200}), delay(0.2f))));
namespace engine {

using ActionRef = Ref<Action>;

// Moves. Several on one node add up, also with direct writes of its position.

ActionRef moveTo(float seconds, Vec2 position);
ActionRef moveBy(float seconds, Vec2 offset);
ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionRef jumpBy(float seconds, Vec2 offset, float height, int jumps);

/// A cubic curve from wherever the node is.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

ActionRef bezierTo(float seconds, const Bezier& curve);
/// The curve's points are offsets from the start.
ActionRef bezierBy(float seconds, const Bezier& curve);

// Other changes over time.

/// Takes the shorter way round.
ActionRef rotateTo(float seconds, float degrees);
ActionRef rotateTo(float seconds, float degreesX, float degreesY);
ActionRef rotateBy(float seconds, float degrees);
ActionRef rotateBy(float seconds, float degreesX, float degreesY);
ActionRef scaleTo(float seconds, float scale);
ActionRef scaleTo(float seconds, float scaleX, float scaleY);
ActionRef scaleBy(float seconds, float factor);
ActionRef scaleBy(float seconds, float factorX, float factorY);
/// From 0 to 255, whatever the opacity was.
ActionRef fadeIn(float seconds);
/// From 255 to 0, whatever the opacity was.
ActionRef fadeOut(float seconds);
ActionRef fadeTo(float seconds, std::uint8_t opacity);
ActionRef tintTo(float seconds, Color3 color);
/// Ends with the visibility it found.
ActionRef blink(float seconds, int blinks);
ActionRef delay(float seconds);
/// Calls `show` in every step with the progress, from 0 to 1.
ActionRef tween(float seconds, std::function<void(float progress)> show);

// Instant steps.

ActionRef show();
ActionRef hide();
ActionRef place(Vec2 position);
/// Removes the node from its parent, with cleanup.
ActionRef removeSelf();
/// The callback may stop its own sequence or remove its node; the instant steps right after it still run.
ActionRef call(std::function<void()> callback);
/// The same, with the node that runs the action.
ActionRef call(std::function<void(Node&)> callback);

// Actions made of others. Null steps are left out.

ActionRef sequence(std::vector<ActionRef> steps);
/// All at once; it lasts as long as the longest.
ActionRef spawn(std::vector<ActionRef> actions);
ActionRef repeat(ActionRef action, int times);
/// An action that takes no time is repeated once a step.
ActionRef forever(ActionRef action);
ActionRef eased(Ease ease, ActionRef action);
ActionRef eased(Curve curve, ActionRef action);
/// Gives `action` the tag by which its node finds and stops it.
ActionRef tagged(int tag, ActionRef action);

template <std::convertible_to<ActionRef>... Steps>
ActionRef sequence(Steps&&... steps)
{
    return sequence(std::vector<ActionRef>{ActionRef(std::forward<Steps>(steps))...});
}

template <std::convertible_to<ActionRef>... Actions>
ActionRef spawn(Actions&&... actions)
{
    return spawn(std::vector<ActionRef>{ActionRef(std::forward<Actions>(actions))...});
}

/// Waits, then calls.
ActionRef after(float seconds, std::function<void()> callback);

} // namespace engine
