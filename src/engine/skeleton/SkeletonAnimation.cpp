/*
 * Writes an animation's values at one moment into a skeleton's local pose. Bone keys are relative
 * to the set-up pose, while colours are absolute; both are mixed into the present values by
 * `weight`. Pictures and draw order cannot be mixed and switch at once. World transforms are not
 * touched, so `Skeleton::updateWorldTransform` has to follow before the bones' new pose shows.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

float blendAngles(float from, float to, float share)
{
    // Goes the short way round: from 350 to 10 the difference of -340 becomes 20, so half way is
    // 360. A full share returns `to` itself, here 10 and not 370.
    return share == 1 ? to : from + std::remainder(to - from, 360.f) * share;
}

SlotColor blendColors(SlotColor from, SlotColor to, float share)
{
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share), mix(from.a, to.a, share)};
}

/// The last key at or before `time`; null before the first.
template <class Value>
const Keyframe<Value>* keyAt(const Timeline<Value>& keys, float time)
{
    // Finds the first key later than `time`, so among keys of equal time the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

template <class Value, class Blend>
std::optional<Value> valueAt(const Timeline<Value>& keys, float time, Blend blendValues)
{
    const Keyframe<Value>* key = keyAt(keys, time);
    // Before its first key a timeline has no say, and the callers leave the present value alone.
    if (!key)
        return std::nullopt;
    // The last key holds its value from then on, and has no successor to blend with.
    if (key == &keys.back())
        return key->value;
    const Keyframe<Value>* next = std::next(key);
    // The next key is later than `time` and this one is not, so the divisor is above zero even
    // where keys share a time.
    return blendValues(key->value, next->value, key->curve.at((time - key->time) / (next->time - key->time)));
}

void applyToBone(const BoneTimelines& timelines, Bone& bone, float time, float weight)
{
    const LocalPose& setup = bone.data->setup;
    // With a set-up rotation of 10, a key of 30 and the bone at 0, a weight of 0.5 gives 20.
    if (const auto angle = valueAt(timelines.rotate, time, blendAngles))
        bone.rotation = blendAngles(bone.rotation, setup.rotation + *angle, weight);
    if (const auto offset = valueAt(timelines.translate, time, mix<Vec2>)) {
        bone.x = mix(bone.x, setup.x + offset->x, weight);
        bone.y = mix(bone.y, setup.y + offset->y, weight);
    }
    // Factors multiply the set-up scale where offsets add: a set-up scale of 2 and a key of 1.5
    // aim at 3.
    if (const auto factor = valueAt(timelines.scale, time, mix<Vec2>)) {
        bone.scaleX = mix(bone.scaleX, setup.scaleX * factor->x, weight);
        bone.scaleY = mix(bone.scaleY, setup.scaleY * factor->y, weight);
    }
}

} // namespace

// The stored indices fit only a skeleton made from the data that the animation was read against.
void SkeletonAnimation::apply(Skeleton& skeleton, float time, float weight) const
{
    for (const BoneTimelines& timelines : bones)
        applyToBone(timelines, skeleton.bones()[timelines.bone], time, weight);

    for (const SlotTimelines& timelines : slots) {
        Slot& slot = skeleton.slots()[timelines.slot];
        if (const auto color = valueAt(timelines.color, time, blendColors))
            slot.color = blendColors(slot.color, *color, weight);
        // Applies at any weight, even 0. The key holds a name, so the current skin decides which
        // picture appears, and a name found in neither it nor the default skin empties the slot.
        if (const auto* key = keyAt(timelines.attachment, time))
            slot.attachment = skeleton.findAttachment(slot, key->value);
    }

    if (const auto* key = keyAt(drawOrder, time))
        skeleton.setDrawOrder(key->value);
}

} // namespace engine
