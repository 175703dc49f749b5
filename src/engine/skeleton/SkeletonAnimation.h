#pragma once

#include "engine/skeleton/KeyCurve.h"
#include "engine/skeleton/LocalPose.h"

#include <string>
#include <vector>

namespace engine {

class Skeleton;

/// What an event key tells the game.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

template <class Value>
struct Keyframe {
    float time = 0;
    Value value;
    KeyCurve curve;
};

/// Keys in ascending time.
template <class Value>
using Timeline = std::vector<Keyframe<Value>>;

/// Relative to the bone's set-up pose.
struct BoneTimelines {
    std::size_t bone = 0;
    Timeline<float> rotate;
    Timeline<Vec2> translate;
    Timeline<Vec2> scale;
};

struct SlotTimelines {
    std::size_t slot = 0;
    Timeline<SlotColor> color;
    Timeline<std::string> attachment; ///< An empty name shows nothing.
};

/// One named movement of a skeleton.
struct SkeletonAnimation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    Timeline<std::vector<std::size_t>> drawOrder;
    Timeline<SkeletonEvent> events;

    /// Moves what this animation keys, and nothing else, the share `weight` of the way to its pose at `time`.
    void apply(Skeleton& skeleton, float time, float weight = 1) const;
};

} // namespace engine
