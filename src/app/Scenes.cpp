/*
 * Fills the shared table from which the splash, the router and the benches take their screens. It
 * stores functions rather than scenes, so nothing is built here; a screen comes into being when
 * its function is called. Launch runs this once, ahead of the splash.
 */
#include "app/Scenes.h"

#include "core/router/SceneTable.h"
#include "core/world/GameConsole.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/P002_Heal/P002_Heal.h"
#include "games/P003_Heal/P003_Heal.h"
#include "games/P004_Heal/P004_Heal.h"
#include "games/P005_Heal/P005_Heal.h"
#include "games/P006_Heal/P006_Heal.h"
#include "games/P007_HealSnake/P007_HealSnake.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/P009_Heal/P009_Heal.h"
#include "games/P010_Heal/P010_Heal.h"
#include "games/P011_Heal/P011_Heal.h"
#include "games/P012_Heal/P012_Heal.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "games/P014_Heal/P014_Heal.h"
#include "games/P015_Dinner/P015_Dinner.h"
#include "games/P016_PitchTent/P016_PitchTent.h"
#include "games/P017_BuildBridge/P017_BuildBridge.h"
#include "games/P018_Dress/P018_Dress.h"
#include "hub/MainScene.h"
#include "hub/entities/EntityKinds.h"
#include "hub/title/Welcome.h"

// Each pair in the list of games ties a page's number to the function that builds it, and a game
// is looked up by that number: without its line here a game cannot be opened, even if it has a row
// in the roster. The assignment replaces the whole list, so running this again would not double
// the games.
void registerScenes()
{
    SceneTable& scenes = SceneTable::shared();
    scenes.title = Welcome::scene;

    scenes.hub = sceneOf<MainScene>;
    // Done here so that the kinds are known before the hub can be built.
    registerEntityKinds();

    // One line a game, in the order of their pages.
    // clang-format off
    scenes.games = {
        {P001_Heal::kPage, sceneOf<P001_Heal>},
        {P002_Heal::kPage, sceneOf<P002_Heal>},
        {P003_Heal::kPage, sceneOf<P003_Heal>},
        {P004_Heal::kPage, sceneOf<P004_Heal>},
        {P005_Heal::kPage, sceneOf<P005_Heal>},
        {P006_Heal::kPage, sceneOf<P006_Heal>},
        {P007_HealSnake::kPage, sceneOf<P007_HealSnake>},
        {P008_Heal::kPage, sceneOf<P008_Heal>},
        {P009_Heal::kPage, sceneOf<P009_Heal>},
        {P010_Heal::kPage, sceneOf<P010_Heal>},
        {P011_Heal::kPage, sceneOf<P011_Heal>},
        {P012_Heal::kPage, sceneOf<P012_Heal>},
        {P013_FixCar::kPage, sceneOf<P013_FixCar>},
        {P014_Heal::kPage, sceneOf<P014_Heal>},
        {P015_Dinner::kPage, sceneOf<P015_Dinner>},
        {P016_PitchTent::kPage, sceneOf<P016_PitchTent>},
        {P017_BuildBridge::kPage, sceneOf<P017_BuildBridge>},
        {P018_Dress::kPage, sceneOf<P018_Dress>},
    };
    // clang-format on
}
