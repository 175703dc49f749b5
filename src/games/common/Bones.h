#pragma once

#include "framework/skeleton/ZQSkeletonAnimation.h"

class AnimationObject;

// For what is drawn on an animal but is no part of its skeleton, looked up by name in every step; a `BoneRider` finds
// its bone once. A missing bone logs an error and leaves the rider alone.

/// Puts the rider at the bone's `getBoneWorldPosition` plus `offset`.
inline void rideBone(engine::Node& rider, ZQSkeletonAnimation& animal, std::string_view bone, engine::Vec2 offset = {})
{
    if (const engine::Bone* found = animal.findBone(bone))
        rider.setPosition(animal.getBoneWorldPosition(found) + offset);
}

/// Turns the rider as the bone is turned, and `degrees` further.
inline void turnWithBone(engine::Node& rider, ZQSkeletonAnimation& animal, std::string_view bone, float degrees = 0)
{
    if (const engine::Bone* found = animal.findBone(bone))
        rider.setRotation(degrees - found->worldRotation);
}

/// Where a rider sits on its bone.
struct BoneSeat {
    engine::Vec2 offset; ///< Added to the bone's place.
    bool turns = false;  ///< The rider turns as the bone does.
    float degrees = 0;   ///< And this much further.
    /// The rider's parent is not the skeleton node's: the bone's place is carried through the world into the rider's
    /// parent. Of a rider on a skeleton node only.
    bool acrossParents = false;
    bool whileShown = false; ///< Only while the rider is shown: a hidden one stays where it is.
};

/// Keeps a node that is drawn on an animal, but is no part of its skeleton, on a bone, which it finds once: a missing
/// bone is one logged error, and the rider then stays where it is. Call `follow` in every step.
///
///     m_riders[blot] = BoneRider(*blot, *m_panda, "belly", {.offset = {4, -2}, .turns = true});
class BoneRider {
public:
    using Seat = BoneSeat;

    BoneRider() = default;
    /// At the bone's place in the skeleton node's parent.
    BoneRider(engine::Node& rider, ZQSkeletonAnimation& animal, std::string_view bone, Seat seat = {});
    /// At the bone's place in the holder's parent.
    BoneRider(engine::Node& rider, AnimationObject& holder, std::string_view bone, Seat seat = {});

    bool hasBone() const { return m_bone != nullptr; }
    void follow() const;

private:
    engine::Node* m_rider = nullptr;
    ZQSkeletonAnimation* m_animal = nullptr;
    AnimationObject* m_holder = nullptr;
    const engine::Bone* m_bone = nullptr;
    Seat m_seat;
};
