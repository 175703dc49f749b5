#pragma once

#include "core/world/GameConsole.h"
#include "hub/MainScene.h"
#include "hub/entities/Avatar.h"

#include <algorithm>

/// What the hub's stages work with. The hub runs them only while it has a car.
class HubStage : public Stage {
protected:
    static GameConsole& console() { return *GameConsole::shared(); }
    static MainScene& hub() { return *console().queryGameWorld(); }
    static Avatar& car() { return *console().queryAvatar<Avatar>(); }
    /// The entity that was tapped last.
    static Entity& visited() { return *console().getCurrentEntity<Entity>(); }

    /// The share of its way that the camera makes in a frame.
    static float gentleShare(float seconds) { return std::min(seconds, 1.f); }
    static float briskShare(float seconds) { return std::min(2 * seconds, 1.f); }

    /// Whether something that far to the right lies behind the car.
    static bool isBehindCar(float toTheRight) { return car().isForward() ? toTheRight < 0 : toTheRight > 0; }
    static void startIdleCar()
    {
        if (car().getState() == kAvatarState::Idle)
            car().setState(kAvatarState::Start);
    }
    static void sendCarToVisit()
    {
        car().setDestPosition(visited().getEventLocationInMap());
        car().setConstantMove(true, Avatar::kSpeed);
    }
};
