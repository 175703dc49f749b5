#pragma once

#include "hub/stages/HubStage.h"

class Creature;
class MiniGame;

/// Builds the map and its entities, and hands over to roaming.
class StageCreateScene : public HubStage {
public:
    void onEnter() override;
    void onUpdate(float seconds) override;
};

/// The car follows the finger, and a tap starts a visit.
class StageRoam : public HubStage {
public:
    void onEnter() override;
    void onUpdate(float seconds) override;
    void onExit() override;
    static void onTouchEntity(Entity& entity);

private:
    static Entity* tappedEntity(const ControlTouch& touch);
    static void onTouchSite(const MiniGame& site);
    static void onTouchCreature(Creature& creature);
    static void startVisit(const Entity& entity);
    /// Whether the car stands off the road where it parked for the last visit, or on its straight way back.
    static bool isParkedForTheVisit();
};

/// Turns the car round, and goes back to the stage that asked for it.
class StageTurning : public HubStage {
public:
    void onEnter() override;
    void onUpdate(float seconds) override;

private:
    bool m_wasForward = true;
};
