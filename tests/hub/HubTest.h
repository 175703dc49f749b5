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
        for (const int page : roster::numbersOf({roster::Patient, roster::Site, roster::Tent}))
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

    /// By the back key, which first closes a dialog that is open, such as the congratulations on the way in, once
    /// they have been given.
    MainScene& leaveAndComeBack()
    {
        for (int press = 0; press < 10; ++press) {
            pressBackKey();
            if (runUntil([] { return running<Welcome>() != nullptr; }, 1.5f))
                break;
        }
        waitFor<Welcome>();
        return hub.enter();
    }

    static GameConsole& console() { return *GameConsole::shared(); }

    HubDriver hub{finger};
};
