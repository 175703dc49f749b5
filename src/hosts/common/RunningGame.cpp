/*
 * Ties the game's launch, pauses and end to the director, the saved progress and the host bridge,
 * with m_isInBackground pairing each leave with one return.
 */
#include "hosts/common/RunningGame.h"

#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Notifications.h"
#include "utils/ZQBridge.h"

using namespace engine;

RunningGame::RunningGame(Host& host)
{
    ZQBridge::setHost(&host);
    director().begin();
    m_game = makeGame();
    m_hasLaunched = m_game->applicationDidFinishLaunching();
    if (!m_hasLaunched)
        director().end();
}

RunningGame::~RunningGame()
{
    // The bridge loses its host last, so the game can still reach it while it is torn down, and
    // the flush comes after the game's destruction to catch what that stores.
    director().end();
    m_game.reset();
    userDefaults().flush();
    ZQBridge::setHost(nullptr);
}

void RunningGame::enterBackground()
{
    if (std::exchange(m_isInBackground, true))
        return;
    m_game->applicationDidEnterBackground();
    userDefaults().flush();
}

void RunningGame::enterForeground()
{
    if (std::exchange(m_isInBackground, false))
        m_game->applicationWillEnterForeground();
}

void RunningGame::recoverFromContextLoss()
{
    // Comes first, so that whoever hears the notification finds the renderer already restored.
    shared<Renderer>().recoverFromContextLoss();
    shared<Notifications>().post("event_come_to_foreground");
}
