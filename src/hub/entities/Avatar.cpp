#include "hub/entities/Avatar.h"

#include "core/nurse/DressModel.h"
#include "core/world/GameConsole.h"
#include "engine/actions/Actions.h"
#include "engine/memory/Shared.h"
#include "engine/system/Log.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "hub/Steering.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTouchPriority = -102;

/// The interlude's car is drawn from the same rig as the forest's, with its seat 75 lower: it stands in for the car
/// whose own files are damaged.
constexpr std::string_view kInterludeCar = "game/skeleton/car/interlude";
constexpr float kSeatLift = 75.f;
constexpr float kInterludeSeatLift = 150.f;
/// The box of the car's skeleton, and where its seat's bone stands in it, for a car that has neither: then the nurse
/// drives through the forest alone.
constexpr Size kPlainBox{245, 148};
constexpr Vec2 kPlainSeat{0, 13};
/// An easing car makes the last of its way in one step.
constexpr float kLastEasedStep = 2.f;

/// The lower on the map, the nearer and larger.
float scaleAt(double y)
{
    return static_cast<float>(0.85 - (kMapSize.height - y) * 1.05 / (y + kMapSize.height));
}

/// Whether the log has been told how the car goes without its skeleton.
struct CarWithoutSkeleton {
    bool isTold = false;
};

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

ZQSkeletonAnimation* Avatar::createStandInSkeleton() const
{
    ZQSkeletonAnimation* standIn = createSkeleton(kInterludeCar);
    if (!std::exchange(shared<CarWithoutSkeleton>().isTold, true))
        log::error("the car's skeleton cannot be built; it drives {}",
                   standIn ? "as the interlude's car" : "without a picture, the nurse alone");
    return standIn;
}

std::optional<Size> Avatar::boxWithoutSkeleton() const
{
    return kPlainBox;
}

bool Avatar::canPlay(kAnimation role) const
{
    return m_skeleton && m_skeleton->hasAnimation(splitStringArrayToVector(queryAnmationName(role), ';')[0]);
}

Node* Avatar::body() const
{
    return m_skeleton ? static_cast<Node*>(m_skeleton) : m_plainBody;
}

void Avatar::setNurse()
{
    const Bone* bone = m_skeleton ? m_skeleton->findBone("ren") : nullptr;
    if (m_skeleton && !bone)
        return;
    const Vec2 seat = bone ? bone->worldPosition() : kPlainSeat;
    DressModel* nurse = DressModel::create();
    nurse->setPosition(seat + Vec2{0, m_seatLift});
    nurse->setRotationY(180);
    nurse->setScale(0.18f);
    body()->addChild(nurse, -1);
    if (ZQSkeletonAnimation* figure = nurse->querySkeleton())
        figure->playAnimation("aniIdle", true);
}

void Avatar::setState(kAvatarState state)
{
    switch (state) {
    case kAvatarState::Drive:
        if (m_skeleton)
            m_skeleton->setToSetupPose();
        playAnimation(kAnimation::CarGo, true);
        break;
    case kAvatarState::Turn:
        playAnimation(kAnimation::CarTurn, false);
        break;
    case kAvatarState::Idle:
        if (m_skeleton)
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
    // The child does not wait for a start: it is over in the next frame. So is a turn that the skeleton cannot show,
    // as with a car that stands in for one whose files are damaged; it drives and idles without moving its wheels.
    const bool isOneShot = role == kAnimation::CarTurn || role == kAnimation::CarOut || role == kAnimation::CarIn;
    if (role == kAnimation::CarStart)
        runAction(call([this] { onAnimationPreRunComplete(); }));
    else if (!canPlay(role) && isOneShot)
        runAction(call([this, role] { onNotifyAnimationCompleted(role); }));
    else if (canPlay(role))
        Entity::playAnimation(role, loop, track);
}

void Avatar::onNotifyAnimationCompleted(kAnimation role)
{
    if (role == kAnimation::CarTurn) {
        body()->setScaleX(-body()->getScaleX());
        setState(kAvatarState::Drive);
        // The turn ends mirrored, which must not be drawn mirrored again.
        if (m_skeleton)
            m_skeleton->update(0.01f);
    } else if (role == kAnimation::CarStart) {
        setState(kAvatarState::Drive);
    } else if (role == kAnimation::CarOut || role == kAnimation::CarIn) {
        setState(kAvatarState::Idle);
    }
}

bool Avatar::isForward() const
{
    return body() && body()->getScaleX() > 0;
}

void Avatar::setIsForward(bool forward)
{
    if (body())
        body()->setScaleX(forward ? 1.f : -1.f);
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
    if (m_plainBody)
        removeChild(std::exchange(m_plainBody, nullptr));
    if (!m_skeleton) {
        m_plainBody = Node::create();
        m_plainBody->setPosition({getContentSize().width / 2, 0});
        addChild(m_plainBody);
    }
    const bool isStandIn = m_skeleton && m_skeleton->getSkeletonDataFile() == std::string(kInterludeCar) + ".json";
    m_seatLift = isStandIn ? kInterludeSeatLift : kSeatLift;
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
