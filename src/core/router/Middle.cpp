/*
 * Leads from one scene to the next by way of a short drive. gotoMiddleScene stores the jump type
 * in the world state and opens this screen; once its transition has ended, a delayed action calls
 * gotoNextScene, which frees unused textures and replaces the screen with the scene that
 * buildTarget picks. The back key or toolbar cancels that switch and fades to the title. Where a
 * scene cannot be built, another takes its place.
 */
#include "core/router/Middle.h"

#include "core/nurse/DressModel.h"
#include "core/page/Layouts.h"
#include "core/page/PBase.h"
#include "core/router/SceneTable.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/system/Log.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"
#include "services/ui/CustomTransProgressInOut.h"
#include "services/ui/VDToolbar.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr float kTransitionSeconds = 1.f;
constexpr float kInterludeSeconds = 1.f;

void openThroughCircle(Scene* scene)
{
    director().replaceScene(
        CustomTransProgressInOut::create(kTransitionSeconds, scene, "game/middle/circleWindow.png", false));
}

// The jump type stays as it was, even when the title stands in for the hub.
Scene* buildHubOrTitle()
{
    Scene* hub = SceneTable::shared().buildHub();
    return hub ? hub : SceneTable::shared().buildTitle();
}

// A screen that cannot be built leads on to the other: the title to the forest, and the forest to the title.
Scene* buildTitleOrHub(GameConsole& console)
{
    if (Scene* title = SceneTable::shared().buildTitle())
        return title;
    // The state is changed to match the scene that really opens, so that the hub finds itself
    // entered from the title.
    console.setJumpType(JumpType::HubFromTitle);
    PBase::s_needLoadingPage = false;
    return SceneTable::shared().buildHub();
}

Scene* buildGameOrHub(GameConsole& console)
{
    if (Scene* game = SceneTable::shared().buildGame(console.getGameNo()))
        return game;
    log::debug("page {} cannot be opened; going back to the hub", console.getGameNo());
    // The hub is to come back from its saved instances, as after a game that was played, and not
    // afresh from its layout.
    console.setneedReload(false);
    console.setJumpType(JumpType::HubFromGame);
    return buildHubOrTitle();
}

Scene* buildTarget(GameConsole& console)
{
    switch (console.getJumpType()) {
    case JumpType::Title:
        return buildTitleOrHub(console);
    case JumpType::Game:
        return buildGameOrHub(console);
    case JumpType::HubFromTitle:
    case JumpType::HubFromGame:
    case JumpType::HubFromDressUp:
        return buildHubOrTitle();
    default:
        return nullptr;
    }
}

void seatNurse(ZQSkeletonAnimation& car)
{
    // A car without this bone simply drives without the nurse.
    const Bone* seat = car.findBone("ren");
    if (!seat)
        return;
    DressModel* nurse = DressModel::create();
    nurse->setPosition(seat->worldPosition() + Vec2{0, 150});
    nurse->setRotationY(180);
    nurse->setScale(0.18f);
    // The negative order draws her behind the car's own picture. As its child she moves along with
    // it.
    car.addChild(nurse, -1);
}

} // namespace

void Middle::gotoMiddleScene(JumpType jump)
{
    GameConsole::shared()->setJumpType(jump);
    openThroughCircle(scene());
}

Scene* Middle::scene()
{
    return sceneOf<Middle>();
}

bool Middle::init()
{
    if (!ZQLayer::init())
        return false;
    initSceneJson("game/json/middle.json");
    ZQUtils::hideMoreGameButton();

    VDToolbar* toolbar = VDToolbar::create([this](Node*) { onBackToWelcome(); });
    toolbar->addBackKeyItem();
    addChild(toolbar);
    return true;
}

void Middle::initSceneJson(const std::string& path)
{
    // Without a layout the screen stays bare, but init still succeeds and the route goes on.
    ZQLayerJson* layout = createWindowLayout(path);
    if (!layout)
        return;
    layout->noClickMoveEffect();
    layout->touchPriority = -10;
    if (auto* car = layout->find<ZQSkeletonAnimation>("carSkeleton"))
        seatNurse(*car);
    addChild(layout);
}

void Middle::onEnterTransitionDidFinish()
{
    ZQLayer::onEnterTransitionDidFinish();
    Common::sound.stopAll();
    // The second counts from the end of the opening transition. As an action of this layer, the
    // switch can be cancelled by stopAllActions.
    runAction(after(kInterludeSeconds, [this] {
        hideTitleAndCar();
        gotoNextScene();
    }));
}

void Middle::gotoNextScene()
{
    ZQUtils::log("gotoNextScene", "removeUnusedTextures...");
    // Purged before the target is built, so that the old scene's unused pictures do not take up
    // memory while the new ones load.
    shared<TextureCache>().purgeUnused();
    openThroughCircle(buildTarget(*GameConsole::shared()));
}

void Middle::onBackToWelcome()
{
    // Built before anything is cancelled: if there is no title, the waiting switch stays in place
    // and still leads on.
    Scene* title = SceneTable::shared().buildTitle();
    if (!title)
        return;
    // The switch that was waiting would override the title.
    stopAllActions();
    director().replaceScene(FadeTransition::create(kTransitionSeconds, title, kWhite));
}

void Middle::resetShowAds()
{
    ZQUtils::hideAds();
}
