#pragma once

#include "hub/stages/HubStage.h"

/// Behind a white flash, brings the car to the decoration just bought, which then appears.
class StageShopPurchaseSucceeded : public HubStage {
public:
    void onEnter() override;
    void onUpdate(float seconds) override;
    void onExit() override;

private:
    // Children of the hub, which remove themselves after the stage.
    engine::Node* m_blocker = nullptr;
    engine::Node* m_flash = nullptr;
};

/// Brings the car to the site just paid for, which then opens.
class StageUnlockMiniGame : public HubStage {
public:
    void onUpdate(float seconds) override;
    void onExit() override;
};
