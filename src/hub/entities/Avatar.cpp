#include "hub/entities/Avatar.h"

#include "core/nurse/DressModel.h"
#include "core/world/GameConsole.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "hub/Steering.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTouchPriority = -102;
/// An easing car makes the last of its way in one step.
constexpr float kLastEasedStep = 2.f;

/// The lower on the map, the nearer and larger.
float scaleAt(double y)
{
    return static_cast<float>(0.85 - (kMapSize.height - y) * 1.05 / (y + kMapSize.height));
}

} // namespace

Avatar* Avatar::create(int entityId, int instanceId)
{
    return create({.instanceId = instanceId,
                   .entityId = entityId,
                   .state = static_cast<int>(kAvatarState::Idle),
                   .isForward = true});
}

Avatar* Avatar::create(const EntityInstance& saved)
{
    auto* car = rebuild<Avatar>(saved);
    if (!car)
        return nullptr;
    car->setState(static_cast<kAvatarState>(saved.state));
    car->setIsForward(saved.isForward);
    car->setNurse();
    return car;
}

EntityInstance Avatar::save() const
{
    EntityInstance saved = Entity::save();
    saved.state = static_cast<int>(m_state);
    saved.isForward = isForward();
    return saved;
}

void Avatar::setNurse()
{
    const Bone* seat = m_skeleton->findBone("ren");
    if (!seat)
        return;
    DressModel* nurse = DressModel::create();
    nurse->setPosition(seat->worldPosition() + Vec2{0, 75});
    nurse->setRotationY(180);
    nurse->setScale(0.18f);
    m_skeleton->addChild(nurse, -1);
    if (ZQSkeletonAnimation* figure = nurse->querySkeleton())
        figure->playAnimation("aniIdle", true);
}

void Avatar::setState(kAvatarState state)
{
    switch (state) {
    case kAvatarState::Drive:
        m_skeleton->setToSetupPose();
        playAnimation(kAnimation::CarGo, true);
        break;
    case kAvatarState::Turn:
        playAnimation(kAnimation::CarTurn, false);
        break;
    case kAvatarState::Idle:
        m_skeleton->setToSetupPose();
        playAnimation(kAnimation::CarIdle, true);
        break;
    case kAvatarState::Start:
        playAnimation(kAnimation::CarStart, false);
        break;
    }
    m_state = state;
}

void Avatar::playAnimation(kAnimation role, bool loop, int track)
{
    // The child does not wait for a start: it is over in the next frame.
    if (role == kAnimation::CarStart)
        runAction(call([this] { onAnimationPreRunComplete(); }));
    else
        Entity::playAnimation(role, loop, track);
}

void Avatar::onNotifyAnimationCompleted(kAnimation role)
{
    if (role == kAnimation::CarTurn) {
        m_skeleton->setScaleX(-m_skeleton->getScaleX());
        setState(kAvatarState::Drive);
        // The turn ends mirrored, which must not be drawn mirrored again.
        m_skeleton->update(0.01f);
    } else if (role == kAnimation::CarStart) {
        setState(kAvatarState::Drive);
    } else if (role == kAnimation::CarOut || role == kAnimation::CarIn) {
        setState(kAvatarState::Idle);
    }
}

bool Avatar::isForward() const
{
    return m_skeleton && m_skeleton->getScaleX() > 0;
}

void Avatar::setIsForward(bool forward)
{
    if (m_skeleton)
        m_skeleton->setScaleX(forward ? 1.f : -1.f);
}

bool Avatar::isNeedMove() const
{
    return distance(m_destination, getOffset()) > 1;
}

void Avatar::setConstantMove(bool constant, float speed)
{
    m_isConstantMove = constant;
    m_constantSpeed = speed;
}

void Avatar::tick(float seconds)
{
    m_destination = insideBand(m_destination);
    m_speedFactor = std::min({m_speedFactor, 2 * seconds, 1.f});
    const Vec2 way = m_state == kAvatarState::Start ? Vec2{} : m_destination - getOffset();
    setOffset(insideBand(getOffset() + stepAlong(way)));
    m_speedFactor = std::max(isNeedMove() ? m_speedFactor + 0.1f * seconds : m_speedFactor / 2, 0.f);
    placeOnScreen();
}

Vec2 Avatar::insideBand(Vec2 point) const
{
    return {point.x, std::max(m_minY, std::min(m_maxY, point.y))};
}

Vec2 Avatar::stepAlong(Vec2 way) const
{
    if (m_isConstantMove)
        return way.length() <= m_constantSpeed ? way : way.normalized() * m_constantSpeed;
    return way.length() <= kLastEasedStep ? way : way * m_speedFactor;
}

void Avatar::placeOnScreen()
{
    const Vec2 fromTopLeft = getOffset() - GameConsole::shared()->getcurMapPos();
    setPosition({fromTopLeft.x, GameConsole::querySeamlessSize().height - fromTopLeft.y});
    setZOrder(static_cast<int>(getOffset().y));
    setScale(scaleAt(getOffset().y));
}

void Avatar::onAfterReset()
{
    blockTouches(kTouchPriority);
    setOnTouchAble(this, &Avatar::onTouchBegin);
    setOnMoving(this, &Avatar::onTouchMove);
    setOnTouchEnded(this, &Avatar::onTouchEnd);
}

void Avatar::onTouchBegin(const Touch& touch)
{
    Steering::shared().press(touch.location);
}

void Avatar::onTouchMove(ZQTouchEvent& drag)
{
    Steering::aimAt(drag.touch.location);
}

void Avatar::onTouchEnd()
{
    Steering::shared().release();
}
