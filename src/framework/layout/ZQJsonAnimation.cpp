/*
 * Turns the timeline animations of a layout file into scene actions and plays them. For each node
 * of an animation, its key frames become a sequence of eased steps, tagged with the number from
 * the file. That tag is how a running action is later found, stopped or replaced. The nodes must
 * be registered in the layout and attached to their parents before reading, since targets are
 * found by name and positions depend on the parent.
 */
#include "framework/layout/ZQJsonAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/storage/Json.h"
#include "framework/layout/ZQLayerJson.h"

#include <algorithm>

using namespace engine;

namespace {

// Seconds for one step of "frameid": by default, frame 10 stands at one second.
constexpr float kDefaultUnitTime = 0.1f;
constexpr int kBezierTween = -1;
constexpr std::size_t kBezierParameters = 8;

/// By "tweenType". The numbering skips two elastic eases and the first back ease.
constexpr Ease kTweens[] = {
    Ease::Linear,     Ease::SineIn,   Ease::SineOut,   Ease::SineInOut,   Ease::QuadIn,    Ease::QuadOut,
    Ease::QuadInOut,  Ease::CubicIn,  Ease::CubicOut,  Ease::CubicInOut,  Ease::QuartIn,   Ease::QuartOut,
    Ease::QuartInOut, Ease::QuintIn,  Ease::QuintOut,  Ease::QuintInOut,  Ease::ExpoIn,    Ease::ExpoOut,
    Ease::ExpoInOut,  Ease::CircIn,   Ease::CircOut,   Ease::CircInOut,   Ease::ElasticIn, Ease::BackOut,
    Ease::BackInOut,  Ease::BounceIn, Ease::BounceOut, Ease::BounceInOut,
};

ActionRef withEasing(Json frame, ActionRef step)
{
    const int tween = frame["tweenType"].integer();
    // Type 0 is linear and needs no wrapper. Numbers from 28 up lie beyond the table and leave the
    // step as it is; the signed size lets a negative number compare correctly.
    if (tween > 0 && tween < std::ssize(kTweens))
        return eased(kTweens[tween], step);
    const std::vector<Json> values = frame["tweenParameter"].items();
    // The eight numbers form four points, of which the two middle ones shape the curve. With any
    // other count the step stays linear.
    if (tween == kBezierTween && values.size() == kBezierParameters)
        return eased(bezierCurve(values[2].number(), values[3].number(), values[4].number(), values[5].number()), step);
    return step;
}

ActionRef readJsonNodeAnimationFrame(const Node& node, Json frame, float seconds)
{
    // Key frames measure from the parent's anchor point, as the positions in the widget tree do,
    // so they need the same offset that `LayoutReader` adds to a child.
    const Vec2 origin = node.getParent() ? node.getParent()->getAnchorPointInPoints() : Vec2{};
    const Vec2 position = origin + Vec2{frame["positionx"].number(), frame["positiony"].number()};
    // The four changes run side by side for the same time, and the easing wraps them as one.
    return withEasing(frame, spawn(moveTo(seconds, position), rotateTo(seconds, frame["rotation"].number()),
                                   scaleTo(seconds, frame["scalex"].number(1), frame["scaley"].number(1)),
                                   fadeTo(seconds, toChannel(frame["opacity"].number(255)))));
}

/// Null without key frames. Lengthens `duration` to the last of them.
ActionRef readJsonNodeAnimation(const Node& node, Json entry, bool loop, float unitTime, float& duration)
{
    std::vector<ActionRef> steps;
    float previous = 0;
    for (const Json frame : entry["actionframelist"].items()) {
        const auto number = static_cast<float>(frame["frameid"].integer());
        // A frame lasts from the one before it, the first from 0. With a unit time of 0.1, frames
        // 0, 10 and 25 give steps of 0, 1 and 1.5 seconds and a length of 2.5. A first frame later
        // than 0 thus leads the node there from wherever it stands.
        steps.push_back(readJsonNodeAnimationFrame(node, frame, (number - previous) * unitTime));
        previous = number;
    }
    if (steps.empty())
        return nullptr;
    duration = std::max(duration, previous * unitTime);
    const ActionRef once = sequence(std::move(steps));
    // The tag goes on the outermost action, which is the one the node runs. In a loop each node
    // repeats by the length of its own sequence, not by that of the whole animation.
    return tagged(entry["ActionTag"].integer(), loop ? forever(once) : once);
}

ZQJsonAnimation readJsonAnimation(Json json, const ZQLayerJson& layout)
{
    ZQJsonAnimation animation{.loop = json["loop"].boolean()};
    const float unitTime = json["unittime"].number(kDefaultUnitTime);
    for (const Json entry : json["actionnodelist"].items()) {
        const auto name = entry["name"].text();
        // The quiet look-up: an entry for a node that was left out of the tree is skipped without
        // an error and does not count towards the duration.
        Node* node = name ? layout.tryFind(*name) : nullptr;
        if (!node)
            continue;
        if (const ActionRef action = readJsonNodeAnimation(*node, entry, animation.loop, unitTime, animation.duration))
            animation.parts.push_back({node, action});
    }
    return animation;
}

} // namespace

void readAllJsonAnimation(Json json, const ZQLayerJson& layout, ZQJsonAnimations& animations)
{
    for (const Json animation : json["actionlist"].items()) {
        const auto name = animation["name"].text();
        // An animation whose nodes are all absent is still stored, with no parts and a duration of
        // 0, and playing it does nothing.
        if (name && !animation["actionnodelist"].items().empty())
            animations[*name] = readJsonAnimation(animation, layout);
    }
}

void ZQJsonAnimation::playAnimation(bool stopAll) const
{
    for (const auto& [node, action] : parts) {
        if (stopAll)
            node->stopAllActions();
        else
            node->stopActionByTag(action->getTag());
        node->runAction(action);
    }
}

void ZQJsonAnimation::stopAnimation() const
{
    for (const auto& [node, action] : parts)
        node->stopActionByTag(action->getTag());
}

// True while one part still runs, since nodes may finish at different times. Parts are recognised
// by tag alone, so another action with that tag on the node counts too.
bool ZQJsonAnimation::isAnimationPlaying() const
{
    return std::ranges::any_of(parts,
                               [](const Part& part) { return part.node->getActionByTag(part.action->getTag()); });
}
