#pragma once

#include "hub/stages/HubStage.h"

/// Drives the car to the tapped entity's parking spot, and has it face the entity.
class StagePreCreatureTalk : public HubStage {
public:
    void onEnter() override;
    void onUpdate(float seconds) override;
    void onExit() override;

private:
    /// True once it does.
    static bool turnCarToVisited();
    static void anchorZoomAt(engine::Vec2 mapPoint);

    bool m_carWasSent = false;
};

/// The base of a stage that scales the map.
class StageZoom : public HubStage {
public:
    void onEnter() override;
    void onUpdate(float /*seconds*/) override {}

protected:
    engine::Node* m_background = nullptr;
};

/// Zooms in on the visit. That is never undone: the hub leaves for the game.
class StageZoomIn : public StageZoom {
public:
    void onUpdate(float seconds) override;
};

/// The visited entity calls for the doctor. When it has, it ends this stage through `MainScene::enterMiniGame`.
class StageCreatureTalk : public HubStage {
public:
    void onEnter() override;
};
