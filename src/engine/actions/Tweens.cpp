/*
 * Builds the actions that change a node's properties over time. Each factory stores a plan, which
 * runs at every start, reads the node as it stands then, and returns the function that shows a
 * given progress. Repeated relative actions therefore build on where the last pass ended, and one
 * built early does not hold outdated values. Position changes go through `follow`, so that several
 * can run together; the others write their property outright, and the last writer in a step wins.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

using Show = std::function<void(float progress)>;

/// Asks `plan` at each start how to show the node's progress from where it stands then.
class Tween final : public Action {
public:
    using Plan = std::function<Show(Node&)>;

    Tween(float seconds, Plan plan) : Action(seconds), m_plan(std::move(plan)) {}

private:
    // Replaces the previous run's function along with the start values it captured.
    void onStart() override { m_show = m_plan(target()); }
    void apply(float progress) override { m_show(progress); }

    Plan m_plan;
    Show m_show;
};

ActionRef planned(float seconds, Tween::Plan plan)
{
    return make<Tween>(seconds, std::move(plan));
}

/// Moves along `path`, which starts at the node's position, and is carried by whatever else moves the node meanwhile.
Show follow(Node& node, std::function<Vec2(float progress)> path)
{
    return [&node, path = std::move(path), written = node.getPosition(), carried = Vec2{}](float progress) mutable {
        // What differs from the last position written was moved by others. If 10 was written and
        // the node is now at 15, 5 is carried, and a path that reaches 20 writes 25.
        carried += node.getPosition() - written;
        written = path(progress) + carried;
        node.setPosition(written);
    };
}

Show jump(Node& node, Vec2 end, float height, int jumps)
{
    return follow(node, [=, start = node.getPosition()](float progress) {
        // The phase runs from 0 to 1 within each jump, and the parabola below peaks at `height`
        // when it is 0.5. At progress 1 a whole number of jumps gives phase 0, so the node lands
        // on the end point. Zero jumps keep the phase at 0, which leaves a straight move.
        const float phase = std::fmod(progress * static_cast<float>(jumps), 1.f);
        return mix(start, end, progress) + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

Show curveAlong(Node& node, const Bezier& curve)
{
    return follow(node, [curve, start = node.getPosition()](float t) {
        // The four weights add up to 1 at any `t`; at 0 only the start counts, and at 1 only the
        // end.
        const float u = 1 - t;
        return start * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
               curve.end * (t * t * t);
    });
}

Show turn(Node& node, Vec2 from, Vec2 to)
{
    return [&node, from, to](float progress) {
        const Vec2 degrees = mix(from, to, progress);
        node.setRotation(degrees.x);
        node.setRotationY(degrees.y);
    };
}

Show scale(Node& node, Vec2 to)
{
    // The start factors are captured when the plan runs, so each step mixes from fixed values and
    // not from its own last result.
    return [&node, from = Vec2{node.getScaleX(), node.getScaleY()}, to](float progress) {
        const Vec2 factors = mix(from, to, progress);
        node.setScaleX(factors.x);
        node.setScaleY(factors.y);
    };
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress)
{
    return toChannel(mix<float>(from, to, progress));
}

Show fade(Node& node, std::uint8_t from, std::uint8_t to)
{
    return [&node, from, to](float progress) { node.setOpacity(mixChannel(from, to, progress)); };
}

} // namespace

ActionRef moveTo(float seconds, Vec2 position)
{
    // No height and no jumps make this a straight line that still adds up with other moves.
    return jumpTo(seconds, position, 0, 0);
}

ActionRef moveBy(float seconds, Vec2 offset)
{
    return jumpBy(seconds, offset, 0, 0);
}

ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    return planned(seconds, [=](Node& node) { return jump(node, position, height, jumps); });
}

ActionRef jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    // The end is worked out at each start, so repeating an offset of 100 twice moves the node by
    // 200.
    return planned(seconds, [=](Node& node) { return jump(node, node.getPosition() + offset, height, jumps); });
}

ActionRef bezierTo(float seconds, const Bezier& curve)
{
    return planned(seconds, [=](Node& node) { return curveAlong(node, curve); });
}

ActionRef bezierBy(float seconds, const Bezier& curve)
{
    return planned(seconds, [=](Node& node) {
        // Turns the offsets into map points from the position at this start; `curveAlong` expects
        // absolute ones.
        const Vec2 start = node.getPosition();
        return curveAlong(node, {start + curve.control1, start + curve.control2, start + curve.end});
    });
}

ActionRef rotateTo(float seconds, float degrees)
{
    return rotateTo(seconds, degrees, degrees);
}

ActionRef rotateTo(float seconds, float degreesX, float degreesY)
{
    return planned(seconds, [=](Node& node) {
        // Shifts the start by whole turns until it lies within 180 degrees of the target. From 350
        // to 10 the remainder of -340 is 20, so the turn runs from -10 to 10, not back through 340
        // degrees. The shifted angle looks the same, so nothing jumps.
        const auto nearestStart = [](float from, float to) { return to - std::remainder(to - from, 360.f); };
        const Vec2 from{nearestStart(node.getRotationX(), degreesX), nearestStart(node.getRotationY(), degreesY)};
        return turn(node, from, {degreesX, degreesY});
    });
}

ActionRef rotateBy(float seconds, float degrees)
{
    return rotateBy(seconds, degrees, degrees);
}

ActionRef rotateBy(float seconds, float degreesX, float degreesY)
{
    return planned(seconds, [=](Node& node) {
        // Unlike `rotateTo`, this keeps the full angle, so 720 degrees makes two turns.
        const Vec2 from{node.getRotationX(), node.getRotationY()};
        return turn(node, from, from + Vec2{degreesX, degreesY});
    });
}

ActionRef scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

ActionRef scaleTo(float seconds, float scaleX, float scaleY)
{
    return planned(seconds, [=](Node& node) { return scale(node, {scaleX, scaleY}); });
}

ActionRef scaleBy(float seconds, float factor)
{
    return scaleBy(seconds, factor, factor);
}

ActionRef scaleBy(float seconds, float factorX, float factorY)
{
    return planned(seconds, [=](Node& node) {
        // The factor applies to the scale at this start: doubling twice in a sequence ends at four
        // times the size.
        return scale(node, {node.getScaleX() * factorX, node.getScaleY() * factorY});
    });
}

ActionRef fadeIn(float seconds)
{
    return planned(seconds, [](Node& node) { return fade(node, 0, 255); });
}

ActionRef fadeOut(float seconds)
{
    return planned(seconds, [](Node& node) { return fade(node, 255, 0); });
}

ActionRef fadeTo(float seconds, std::uint8_t opacity)
{
    return planned(seconds, [=](Node& node) { return fade(node, node.getOpacity(), opacity); });
}

ActionRef tintTo(float seconds, Color3 color)
{
    return planned(seconds, [to = color](Node& node) {
        return [&node, from = node.getColor(), to](float t) {
            node.setColor({mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)});
        };
    });
}

ActionRef blink(float seconds, int blinks)
{
    return planned(seconds, [=](Node& node) {
        return [&node, blinks, wasVisible = node.isVisible()](float progress) {
            // Each blink is hidden for its first half and visible for its second. With 2 blinks,
            // progress 0.2 gives phase 0.4, hidden, and 0.4 gives 0.8, visible. The end puts back
            // the visibility found at the start, even for a hidden node.
            node.setVisible(progress >= 1 ? wasVisible : std::fmod(progress * static_cast<float>(blinks), 1.f) > 0.5f);
        };
    });
}

ActionRef delay(float seconds)
{
    // The plain base action shows nothing and just uses up its time.
    return make<Action>(seconds);
}

ActionRef tween(float seconds, std::function<void(float progress)> show)
{
    // Each start gets a copy, so what the callable holds by value begins afresh.
    return planned(seconds, [show = std::move(show)](Node&) { return show; });
}

} // namespace engine
