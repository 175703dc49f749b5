#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>

/// Turns the finger on the map, or on the car, into the world state's `ControlTouch`, and runs the car's sound while
/// the finger is down or the camera moves.
class Steering {
public:
    static Steering& shared();

    void press(engine::Vec2 worldPoint);
    static void aimAt(engine::Vec2 worldPoint);
    /// A release is a tap only when the finger stayed where it went down, and not for long: a finger lifted after
    /// driving, or held to drive, taps nothing. A tap is on what was under the finger when it went down, even though
    /// the car has set off towards it; the roaming stage decides what that is.
    void release();
    /// How far the finger may move during a tap, and how long it may stay down.
    static constexpr float kTapSlop = 24.f;
    static constexpr std::int64_t kTapMilliseconds = 1000;
    void followCamera(bool settled);

private:
    void startSound();
    void stopSound();

    /// Set from the start, so that a new hub's camera glides to the car in silence.
    bool isPlayingCarGoMusic = true;
    bool isTouchAvatarOrCoverEnd = true;
    engine::Vec2 m_pressedAt;
    engine::Vec2 m_mapPosAtPress;
    std::int64_t m_pressedAtMillisecond = 0;
};
