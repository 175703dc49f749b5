/*
 * Opens the hub's dialogs and hands a finished game to the achievement statistics. The shop and
 * the achievement panel send the hub back to roaming when create returns null, while the unlock
 * pop-up takes back its flag and shows the medal counter again.
 */
#include "core/world/GameConsole.h"
#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "hub/MainScene.h"
#include "hub/dialogs/GameAchievement.h"
#include "hub/dialogs/GameGetLock.h"
#include "hub/dialogs/GameOrnament.h"
#include "services/Common.h"

using namespace engine;

void MainScene::openShop()
{
    Common::sound.play("general:open");
    if (!GameOrnament::create(this))
        setNextStage(stage::kRoam);
}

void MainScene::openArchivement()
{
    Common::sound.play("general:open");
    if (!GameAchievement::create(this, false))
        setNextStage(stage::kRoam);
}

void MainScene::openMedalUnlockMiniGame(int siteId)
{
    GameConsole& console = *GameConsole::shared();
    setMedalCountVisible(false);
    if (console.getIsAlreadyPopLayer())
        return;
    Common::sound.play("general:open");
    // Raised before create and lowered here only on failure: a GameGetLock that did open lowers it
    // itself when it closes.
    console.setIsAlreadyPopLayer(true);
    if (GameGetLock::create(this, siteId))
        return;
    console.setIsAlreadyPopLayer(false);
    setMedalCountVisible(true);
}

void MainScene::showNewAchievements()
{
    GameAchievement::create(this, true);
}

void MainScene::countLastGame()
{
    // Without a stored page, -1 fails the test below and nothing is counted.
    const int page = userDefaults().getInt(progress::kLastGamePage, -1);
    const int medals = userDefaults().getInt(progress::kLastGameMedals);
    if (page < 1 || medals < 1)
        return;
    GameAchievement::statisticalData(this, page, medals);
    // That has congratulated on all that is new, a first dress-up too.
    m_achievementsChecked = true;
}
