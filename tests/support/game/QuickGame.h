#pragma once

#include "core/router/SceneTable.h"
#include "core/world/GameConsole.h"
#include "support/game/GameTest.h"

/// A game of one step, which a tap anywhere finishes. It lets a test of the hub win without knowing any real game.
class QuickGame : public PBase {
public:
    /// Takes the place of that page's game, until the next launch.
    static void standInFor(int page) { SceneTable::shared().games[page] = sceneOf<QuickGame>; }

    bool init() override
    {
        setPageNumber(GameConsole::shared()->getGameNo());
        setHealCount(1);
        return PBase::init();
    }

protected:
    void tipStart() override
    {
        ZQLayer* anywhere = ZQLayer::create();
        anywhere->setOnClick([this] { oneStepFinished(); });
        addChild(anywhere);
    }
    void allCureIsOK() override { completeGame(); }
};
