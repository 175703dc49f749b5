#pragma once

#include "engine/math/Geometry.h"

/// Turns the finger on the map, or on the car, into the world state's `ControlTouch`, and runs the car's sound while
/// the finger is down or the camera moves.
class Steering {
public:
    static Steering& shared();

    void press(engine::Vec2 worldPoint);
    static void aimAt(engine::Vec2 worldPoint);
    /// Every release counts as a tap; the roaming stage decides what it hits.
    void release();
    void followCamera(bool settled);

private:
    void startSound();
    void stopSound();

    /// Set from the start, so that a new hub's camera glides to the car in silence.
    bool isPlayingCarGoMusic = true;
    bool isTouchAvatarOrCoverEnd = true;
};
