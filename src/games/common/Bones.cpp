/*
 * Moves a node to its bone's present place, and turns it if the seat says so, each time `follow`
 * is called.
 */
#include "games/common/Bones.h"

#include "core/nurse/AnimationObject.h"
#include "core/page/PBase.h"

using namespace engine;

BoneRider::BoneRider(Node& rider, ZQSkeletonAnimation& animal, std::string_view bone, Seat seat)
    : m_rider(&rider), m_animal(&animal), m_bone(animal.findBone(bone)), m_seat(seat)
{}

// The bone is looked up at once, so the holder must already have its skeleton.
BoneRider::BoneRider(Node& rider, AnimationObject& holder, std::string_view bone, Seat seat)
    : m_rider(&rider), m_holder(&holder), m_bone(holder.querySkeleton()->findBone(bone)), m_seat(seat)
{}

void BoneRider::follow() const
{
    if (!m_bone || (m_seat.whileShown && !m_rider->isVisible()))
        return;
    Vec2 place = m_holder ? PBase::getAnimationWorldPoint(m_holder, m_bone) : m_animal->getBoneWorldPosition(m_bone);
    if (m_seat.acrossParents && m_animal && m_animal->getParent() && m_rider->getParent())
        place = m_rider->getParent()->convertToNodeSpace(m_animal->getParent()->convertToWorldSpace(place));
    m_rider->setPosition(place + m_seat.offset);
    // The bone's rotation is subtracted: a bone at 30 with 10 extra degrees gives -20.
    if (m_seat.turns)
        m_rider->setRotation(m_seat.degrees - m_bone->worldRotation);
}
