#pragma once

#include "hub/MainScene.h"
#include "hub/entities/Avatar.h"
#include "support/game/GameTest.h"

#include <functional>
#include <vector>

/// Gets about in the hub as a child does, with the finger. What does not come about throws, which fails the test.
class HubDriver {
public:
    /// Medals that a site costs.
    static constexpr int kSitePrice = 3;

    /// Told of each congratulation of the achievements panel, by the achievement's index, once it has come in whole.
    using Congratulated = std::function<void(int achievement)>;

    explicit HubDriver(Finger& finger) : m_finger(finger) {}

    /// From the title, or the splash, by the play button.
    static MainScene& enter();
    /// Waits until the hub has appeared and any medals have landed, and closes any congratulations.
    static MainScene& waitUntilHome(const Congratulated& seen = nullptr);
    /// If the achievements panel is open, waits until it has congratulated, and taps its close button.
    static void closeAchievements(const Congratulated& seen = nullptr);
    /// Marks a site as paid for in the saved progress. Any other id changes nothing.
    static void unlockSite(int entityId);
    /// Pays for a locked site as a child does: drives there, taps it and drags medals from the pile onto the board of
    /// its unlock dialog until it opens. The world must hold the medals. An open site changes nothing.
    void buySite(int entityId);
    /// Buys a decoration (0 is the first) as a child does: visits the chest, scrolls the shop's list until the
    /// decoration is in sight, taps it, and waits until it stands on the map and any congratulation is over. The save
    /// must hold its price.
    void buyDecoration(int index, const Congratulated& seen = nullptr);
    /// Unlocks the site of every game in the scene table, and gives their pages in its order.
    static std::vector<int> unlockEveryGame();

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
    static void closeAchievements(const Congratulated& seen, int& last);
    /// Looks at the panel, if it is open, and tells of a congratulation that has come in since `last`.
    static void watchCongratulations(int& last, const Congratulated& seen);
    void liftWithoutTapping();

    Finger& m_finger;
};
