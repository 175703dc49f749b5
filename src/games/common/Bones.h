#pragma once

#include "framework/skeleton/ZQSkeletonAnimation.h"

// For what is drawn on an animal but is no part of its skeleton; call them in every step. A missing bone logs an error
// and leaves the rider alone.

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
