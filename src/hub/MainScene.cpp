/*
 * Builds the hub and ties its life to the shared `GameConsole`. `init` loads the layout, registers
 * the scene as the console's world, and sets up the touch cover, the medal counter and the stages.
 * From then on `update` runs the current stage, passes the camera's position to the console and
 * lets the console update. Touches on the cover go to `Steering`, and `enterMiniGame` leads on to
 * a game or a pop-up.
 */
#include "hub/MainScene.h"

#include "core/world/GameConsole.h"
#include "engine/system/Log.h"
#include "hub/Steering.h"
#include "hub/entities/Entity.h"
#include "hub/map/SeamlessMap.h"
#include "hub/stages/DrivingStages.h"
#include "hub/stages/RewardStages.h"
#include "hub/stages/VisitStages.h"
#include "services/ui/NodeUtils.h"
#include "utils/ZQUtils.h"

using namespace engine;

MainScene::MainScene()
{
    // Steering is shared between hubs, so a press left over from the last one is wiped here.
    Steering::shared() = {};
}

MainScene::~MainScene()
{
    auto* console = sharedIfAlive<GameConsole>();
    // Another hub may have registered itself by now, and its pointer must stay.
    if (console && console->queryGameWorld() == this)
        console->setGameWorld(nullptr);
}

bool MainScene::init()
{
    setPageNumber(kHubPage);
    // Comes before the console learns of this scene, so that a hub without a usable layout is
    // never registered as its world.
    if (!PBase::init() || !loadLayerJson())
        return false;

    GameConsole& console = *GameConsole::shared();
    console.setmedalCount(console.getmedalCount());
    console.setGameWorld(this);
    console.clearEntities();
    // The last hub may have been left with the unlock dialog open.
    console.setIsAlreadyPopLayer(false);
    if (!console.hasInstances())
        console.setneedReload(true);

    initBaseLayer();
    initMedal();
    initStage();
    scheduleUpdate();
    checkAdsVisible();
    return true;
}

void MainScene::initBaseLayer()
{
    m_background = Node::create();
    m_background->setContentSize(m_visibleSize);
    utils::centerAt(m_background, m_visibleCenter);
    addChild(m_background);

    ZQLayer* cover = ZQLayer::create();
    cover->setContentSize(GameConsole::queryMaxTileSize());
    utils::centerAt(cover, m_visibleCenter);
    cover->clickAble = true;
    // The cover stays in place under a drag, which steers the car instead.
    cover->moveX = cover->moveY = false;
    cover->touchPriority = -1;
    cover->setOnTouchAble(this, &MainScene::onTouchCoverBegin);
    cover->setOnMoving(this, &MainScene::onTouchCoverMove);
    cover->setOnTouchEnded(this, &MainScene::onTouchCoverEnd);
    addChild(cover);
}

bool MainScene::loadLayerJson()
{
    const bool isSlow = ZQUtils::isIosLowPerformanceDevice();
    m_level = ZQLayerJson::create(isSlow ? "game/json/MainScene_Low.json" : "game/json/MainScene.json");
    if (!m_level)
        return false;
    // Checked here because `update` leaves the stages standing, once the first has begun, while
    // there is no near layer.
    if (panelsNamed("_near").empty()) {
        log::error("{} has no near layer", m_level->getJsonFileName());
        return false;
    }
    return true;
}

void MainScene::initStage()
{
    m_stages.regist(stage::kCreateScene, make<StageCreateScene>());
    m_stages.regist(stage::kRoam, make<StageRoam>());
    m_stages.regist(stage::kTurning, make<StageTurning>());
    m_stages.regist(stage::kCreatureTalk, make<StageCreatureTalk>());
    m_stages.regist(stage::kZoomIn, make<StageZoomIn>());
    m_stages.regist(stage::kPreCreatureTalk, make<StagePreCreatureTalk>());
    m_stages.regist(stage::kShopPurchaseSucceeded, make<StageShopPurchaseSucceeded>());
    m_stages.regist(stage::kUnlockMiniGame, make<StageUnlockMiniGame>());
    // The stage begins with the first `update`, not here, so the map does not exist yet when
    // `init` returns.
    setNextStage(stage::kCreateScene);
}

void MainScene::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    // The game number is still the one that `enterMiniGame` stored, so this asks whether the
    // player was last at the tent.
    if (GameConsole::shared()->getGameNo() == entity::kTent && !m_achievementsChecked)
        showNewAchievements();
}

void MainScene::update(float seconds)
{
    GameConsole& console = *GameConsole::shared();
    // Every stage but the first needs the car. Where its files are damaged, the forest stands still.
    if (queryStage().empty() || (m_nearLayer && console.queryAvatar()))
        m_stages.update(seconds);
    // Follows the stages, which may have moved the camera, so that the console updates with this
    // frame's position.
    if (m_nearLayer)
        console.setcurMapPos(m_nearLayer->getMapPosition());
    console.update(seconds);
    showMedalCount();
}

void MainScene::onTouchCoverBegin(const Touch& touch)
{
    Steering::shared().press(touch.location);
}

void MainScene::onTouchCoverMove(ZQTouchEvent& drag)
{
    Steering::aimAt(drag.touch.location);
}

void MainScene::onTouchCoverEnd()
{
    Steering::shared().release();
}

void MainScene::enterMiniGame()
{
    GameConsole& console = *GameConsole::shared();
    const Entity* visited = console.getCurrentEntity<Entity>();
    // Once the hub is on its way out, a second call must not save again or change the game number.
    if (!visited || isLeaving())
        return;

    const int id = visited->getEntityID();
    console.saveInstances();
    // Stored for pop-ups as well as games. An id that matches no branch below opens nothing.
    console.setGameNo(id);
    if (roster::isGame(id))
        leaveFor(JumpType::Game);
    else if (id == entity::kSignboard)
        openArchivement();
    else if (id == entity::kChest)
        openShop();
}

void MainScene::onNotifyGohome()
{
    PBase::onNotifyGohome();
    // Another `update` would copy the near layer's position back over the one that is cleared
    // below.
    unscheduleUpdate();
    GameConsole::shared()->setneedReload(true);
    GameConsole::shared()->setcurMapPos({});
}
