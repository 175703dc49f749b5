#pragma once

#include "core/router/Middle.h"
#include "hub/title/Welcome.h"
#include "support/game/HubDriver.h"
#include "support/game/QuickGame.h"

/// The real hub, with quick games around it.
class HubTest : public GameTest {
protected:
    static constexpr int kBear = 1003;
    static constexpr int kBurningTrees = 1014;

    MainScene& start()
    {
        launch();
        return enterFromSplash();
    }

    MainScene& enterFromSplash()
    {
        run(3.1f);
        for (int page = entity::kFirstPatient; page <= entity::kTent; ++page)
            QuickGame::standInFor(page);
        return hub.enter();
    }

    /// Ends as the game is won, before it goes home.
    void cure(int patient)
    {
        hub.visit(patient);
        tapIntroductionAway();
        finger.tap({700, 400});
    }

    MainScene& leaveAndComeBack()
    {
        pressBackKey();
        waitFor<Welcome>();
        return hub.enter();
    }

    static GameConsole& console() { return *GameConsole::shared(); }

    HubDriver hub{finger};
};
