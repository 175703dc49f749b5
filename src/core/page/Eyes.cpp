/*
 * Lets an animal's eyes follow the finger. Setting an eye finds its bone and records its resting
 * place and its world position; touches then shift the bone by about its radius towards the
 * finger, and lifting the finger puts it back. The world position is a snapshot, so the matching
 * reset method must be called after the animal moves.
 */
#include "core/nurse/AnimationObject.h"
#include "core/page/PBase.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr std::string_view kLeftEye = "eye01";
constexpr std::string_view kRightEye = "eye02";

/// The direction as an eye that is turned by `radians` sees it; unchanged for an upright eye.
Vec2 seenFromEye(Vec2 direction, float radians)
{
    // The clamp keeps a value that rounding pushed just past 1 from becoming NaN. acos loses the
    // sign of y, which the return line brings back: upright, (0.6, -0.8) stays as it is.
    const auto angleOf = [](float x) { return std::acos(std::clamp(x, -1.f, 1.f)); };
    const float x = std::cos(radians - angleOf(direction.x));
    return {x, std::sin(direction.y > 0 ? radians + angleOf(x) : radians - angleOf(x))};
}

} // namespace

// Takes the bone's present position as its rest, so call it while the eye is centred. An animal
// without the bone gets an empty eye, which ignores looks and moves.
PBase::Eye PBase::Eye::of(ZQSkeletonAnimation& animal, std::string_view name, float radius)
{
    if (!animal.hasBone(name))
        return {};
    Bone* bone = animal.findBone(name);
    return {.bone = bone, .rest = {bone->x, bone->y}, .radius = radius};
}

void PBase::Eye::lookAt(Vec2 point) const
{
    if (!bone)
        return;
    const Vec2 gaze = point - world;
    // With a radius of 10, a finger 4 away lets the eye rest. This also keeps a gaze of zero
    // length from being normalized.
    if (gaze.length() < radius)
        return moveTo(rest);
    // The offset is added to the bone's local position, so the world direction is first adapted to
    // the bone's rotation.
    moveTo(rest + seenFromEye(gaze.normalized(), toRadians(bone->worldRotation)) * radius);
}

void PBase::Eye::moveTo(Vec2 position) const
{
    if (!bone)
        return;
    bone->x = position.x;
    bone->y = position.y;
}

void PBase::setLeftEye(ZQSkeletonAnimation* animal, float radius)
{
    m_leftEye = Eye::of(*animal, kLeftEye, radius);
    resetLeftEye(animal);
}

void PBase::setRightEye(ZQSkeletonAnimation* animal, float radius)
{
    m_rightEye = Eye::of(*animal, kRightEye, radius);
    resetRightEye(animal);
}

void PBase::setLeftEye(AnimationObject* animal, float radius)
{
    m_leftEye = Eye::of(*animal->querySkeleton(), kLeftEye, radius);
    resetLeftEye(animal);
}

void PBase::setRightEye(AnimationObject* animal, float radius)
{
    m_rightEye = Eye::of(*animal->querySkeleton(), kRightEye, radius);
    resetRightEye(animal);
}

void PBase::resetLeftEye(ZQSkeletonAnimation* animal)
{
    m_leftEye.world = animal->getBoneWorldPosition(m_leftEye.bone);
}

void PBase::resetRightEye(ZQSkeletonAnimation* animal)
{
    m_rightEye.world = animal->getBoneWorldPosition(m_rightEye.bone);
}

void PBase::resetLeftEye(AnimationObject* animal)
{
    m_leftEye.world = getAnimationWorldPoint(animal, m_leftEye.bone);
}

void PBase::resetRightEye(AnimationObject* animal)
{
    m_rightEye.world = getAnimationWorldPoint(animal, m_rightEye.bone);
}

bool PBase::onTouchBegan(const Touch& /*touch*/)
{
    // One eye is enough to take the touch; the missing one ignores the calls that follow.
    return m_leftEye.bone || m_rightEye.bone;
}

void PBase::onTouchMoved(const Touch& touch)
{
    m_leftEye.lookAt(touch.location);
    m_rightEye.lookAt(touch.location);
}

void PBase::onTouchEnded(const Touch& /*touch*/)
{
    m_leftEye.moveTo(m_leftEye.rest);
    m_rightEye.moveTo(m_rightEye.rest);
}
