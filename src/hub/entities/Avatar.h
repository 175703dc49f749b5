#pragma once

#include "hub/entities/Entity.h"

enum class kAvatarState { Drive = 0, Turn = 1, Idle = 2, Start = 3 };

/// The doctor's car, with the nurse in it. It heads for its destination in every state but `Start`; starting and
/// turning both end in `Drive`. Its offset, destination and limits count y down from the map's top, and its x grows
/// without end.
class Avatar : public Entity {
public:
    /// Map units a tick.
    static constexpr float kSpeed = 4.f;
    /// The middle of the road that runs round the map, from the map's top: the layout has the car stand there at first.
    static constexpr float kRoadY = 672.f;

    static Avatar* create(int entityId, int instanceId);
    static Avatar* create(const EntityInstance& saved);
    EntityInstance save() const override;
    void tick(float seconds) override;
    void playAnimation(kAnimation role, bool loop, int track = 0) override;

    kAvatarState getState() const { return m_state; }
    void setState(kAvatarState state);
    /// Whether it faces right.
    bool isForward() const;
    void setIsForward(bool forward);

    void setDestPosition(engine::Vec2 destination) { m_destination = destination; }
    bool isNeedMove() const;
    float getMinY() const { return m_minY; }
    float getMaxY() const { return m_maxY; }
    void setMinY(float y) { m_minY = y; }
    void setMaxY(float y) { m_maxY = y; }
    /// Unless constant, it gathers speed and slows as it nears its destination.
    void setConstantMove(bool constant, float speed);
    void resetSpeed() { m_speedFactor = 0; }

protected:
    void onNotifyAnimationCompleted(kAnimation role) override;
    void onAfterReset() override;
    ZQSkeletonAnimation* createStandInSkeleton() const override;
    std::optional<engine::Size> boxWithoutSkeleton() const override;

private:
    void setNurse();
    /// What turns with the car: its skeleton, or what carries the nurse without one.
    engine::Node* body() const;
    bool canPlay(kAnimation role) const;
    void onAnimationPreRunComplete() { onNotifyAnimationCompleted(kAnimation::CarStart); }
    engine::Vec2 insideBand(engine::Vec2 point) const;
    engine::Vec2 stepAlong(engine::Vec2 way) const;
    void placeOnScreen();

    void onTouchBegin(const engine::Touch& touch);
    void onTouchMove(ZQTouchEvent& drag);
    void onTouchEnd();

    kAvatarState m_state = kAvatarState::Idle;
    float m_minY = 0;
    float m_maxY = 0;
    engine::Vec2 m_destination;
    bool m_isConstantMove = true;
    float m_constantSpeed = kSpeed;
    float m_speedFactor = 0;
    /// How far above the seat's bone the nurse sits.
    float m_seatLift = 0;
    /// Carries the nurse when the car has no skeleton.
    engine::Node* m_plainBody = nullptr;
};
