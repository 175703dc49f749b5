#pragma once

#include "hub/MainScene.h"
#include "hub/entities/Avatar.h"
#include "support/game/GameTest.h"

#include <vector>

/// Gets about in the hub as a child does, with the finger. What does not come about throws, which fails the test.
class HubDriver {
public:
    explicit HubDriver(Finger& finger) : m_finger(finger) {}

    /// From the title, or the splash, by the play button.
    static MainScene& enter();
    /// Waits until the hub has appeared and any medals have landed, and closes any congratulations.
    static MainScene& waitUntilHome();
    /// If the achievements panel is open, waits until it has congratulated, and taps its close button.
    static void closeAchievements();
    /// Marks a site as paid for in the saved progress. Any other id changes nothing.
    static void unlockSite(int entityId);
    /// Unlocks the site of every game in the scene table, and gives their pages in its order.
    static std::vector<int> unlockEveryGame();
    /// Opens a locked site as a child does: drives there, taps it and drags medals onto the board of its pop-up until
    /// it opens. The save is given the medals it needs first. A site that is open already stays as it is.
    void buySite(int entityId);

    /// Drives that far to the right along the road; to the left when negative.
    void driveBy(float distance);
    /// Drives the shorter way until the entity is well in sight.
    void driveTo(int entityId);
    void tap(int entityId);
    /// Drives to the entity, taps it, and waits until the car has parked and the entity calls for the doctor.
    void startVisit(int entityId);
    /// The same, and waits for the entity's game.
    PBase& visit(int entityId);

    /// While the hub is running.
    static MainScene& scene();
    static Avatar& car() { return entity<Avatar>(entity::kCar); }
    template <class T = Entity>
    static T& entity(int entityId)
    {
        return dynamic_cast<T&>(find(entityId));
    }
    static void waitForStage(std::string_view name);

private:
    static Entity& find(int entityId);
    void liftWithoutTapping();

    Finger& m_finger;
};
