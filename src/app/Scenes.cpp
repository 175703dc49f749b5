#include "app/Scenes.h"

#include "core/router/SceneTable.h"
#include "core/world/GameConsole.h"

void registerScenes()
{
    SceneTable& scenes = SceneTable::shared();
    scenes.title = nullptr;

    scenes.hub = nullptr;

    scenes.games = {};
}
