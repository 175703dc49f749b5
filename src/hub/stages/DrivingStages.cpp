#include "hub/stages/DrivingStages.h"

#include "engine/system/Log.h"
#include "hub/entities/Creature.h"
#include "hub/entities/MiniGame.h"
#include "utils/ZQUtils.h"

#include <cmath>

using namespace engine;

namespace {

/// How far up from the map's bottom the car may drive.
constexpr float kDrivingBand = 580.f;

Vec2 mapPointUnderFinger()
{
    GameConsole& console = *GameConsole::shared();
    return console.getcurMapPos() + GameConsole::querySeamlessSize().center() + console.queryControlTouch().dragOffset;
}

} // namespace

void StageCreateScene::onEnter()
{
    Stage::onEnter();
    hub().createGameScene();
    // A finger that was down when the last hub left has never been seen to lift.
    console().queryControlTouch() = {};
    // Without the car nothing in the forest can be reached: it leads back to the title.
    if (!console().queryAvatar()) {
        log::error("the forest has no car; back to the title");
        return hub().leaveFor(JumpType::Title);
    }

    if (console().getneedReload()) {
        console().setcurMapPos({});
        // The placeholder's y counts up.
        car().setOffset({car().getOffset().x, kMapSize.height - car().getOffset().y});
    } else {
        hub().setNextStage(stage::kRoam);
    }
    car().setMaxY(kMapSize.height);
    car().setMinY(kMapSize.height - kDrivingBand);
    car().setDestPosition(car().getOffset());
}

void StageCreateScene::onUpdate(float seconds)
{
    Stage::onUpdate(seconds);
    if (console().getneedReload())
        hub().setNextStage(stage::kRoam);
}

// A visit ends with the car back on the road, which it left to park beside the one it visited: once the forest roams
// again, after the game or the panel that the visit opened, it drives straight back. It keeps driving back when roaming
// starts again on the way, as it does when an achievement is shown, until a finger steers it elsewhere.
void StageRoam::onEnter()
{
    Stage::onEnter();
    if (!isParkedForTheVisit())
        return;
    startIdleCar();
    car().setDestPosition({car().getOffset().x, Avatar::kRoadY});
}

bool StageRoam::isParkedForTheVisit()
{
    const Entity* visited = console().getCurrentEntity<Entity>();
    const Vec2 car = HubStage::car().getOffset();
    return visited && std::abs(car.x - visited->getEventLocationInMap().x) <= 1 && std::abs(car.y - Avatar::kRoadY) > 1;
}

void StageRoam::onUpdate(float seconds)
{
    Stage::onUpdate(seconds);
    ControlTouch& touch = console().queryControlTouch();
    hub().mapFollowAvatar(touch.touching ? gentleShare(seconds) : briskShare(seconds));

    const kAvatarState state = car().getState();
    if (touch.touching) {
        if (isBehindCar(touch.dragOffset.x))
            return hub().setNextStage(stage::kTurning);
        if (state == kAvatarState::Start || state == kAvatarState::Drive)
            car().setDestPosition(mapPointUnderFinger());
        startIdleCar();
    } else if (state == kAvatarState::Drive && !car().isNeedMove()) {
        car().setState(kAvatarState::Idle);
    }

    if (!std::exchange(touch.tapped, false))
        return;
    if (Entity* hit = tappedEntity(touch))
        onTouchEntity(*hit);
}

// The map has moved since the finger went down, and more so for a tap made while the car turned: the point follows
// the map. Where two boxes hold it, the one whose middle is nearer takes the tap, so that one tap starts one visit.
Entity* StageRoam::tappedEntity(const ControlTouch& touch)
{
    const Vec2 moved = console().getcurMapPos() - touch.mapPosAtTap;
    const Vec2 point = touch.tapPoint + Vec2{-std::remainder(moved.x, kMapSize.width), moved.y};
    Entity* nearest = nullptr;
    float nearestDistance = 0;
    for (Entity* entity : Entity::all()) {
        if (!dynamic_cast<MiniGame*>(entity) && !dynamic_cast<Creature*>(entity))
            continue;
        const Rect box = ZQUtils::calculateAABBInWorld(entity);
        const float distance = (box.center() - point).length();
        if (box.contains(point) && (!nearest || distance < nearestDistance)) {
            nearest = entity;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void StageRoam::onTouchEntity(Entity& entity)
{
    if (auto* site = dynamic_cast<MiniGame*>(&entity))
        onTouchSite(*site);
    else if (auto* creature = dynamic_cast<Creature*>(&entity))
        onTouchCreature(*creature);
}

void StageRoam::onTouchSite(const MiniGame& site)
{
    if (site.getState() == kMiniGameState::Locked)
        hub().openMedalUnlockMiniGame(site.getEntityID());
    else if (site.getState() == kMiniGameState::Open)
        startVisit(site);
}

void StageRoam::onTouchCreature(Creature& creature)
{
    if (creature.getState() == kCreatureState::Ill || !creature.isPatient()) {
        creature.setIsGetInGame(true);
        startVisit(creature);
    } else if (creature.getState() == kCreatureState::Cured) {
        Entity::findFirst(creature.getEntityID())->playAnimation(kAnimation::Talk, false);
    }
}

void StageRoam::startVisit(const Entity& entity)
{
    console().setCurrentGameInstance(entity.getInstanceID());
    hub().setNextStage(stage::kPreCreatureTalk);
}

void StageRoam::onExit()
{
    Stage::onExit();
    for (Entity* entity : Entity::all()) {
        if (entity != &car())
            entity->setOnTouchAble(nullptr, nullptr);
    }
    car().setDestPosition(car().getOffset());
}

void StageTurning::onEnter()
{
    Stage::onEnter();
    startIdleCar();
    m_wasForward = car().isForward();
}

void StageTurning::onUpdate(float seconds)
{
    Stage::onUpdate(seconds);
    hub().mapFollowAvatar(gentleShare(seconds));

    const bool isVisiting = getLastStage() == stage::kPreCreatureTalk;
    if (car().isForward() != m_wasForward) {
        if (isVisiting || getLastStage() == stage::kRoam)
            hub().setNextStage(getLastStage());
    } else if (car().getState() == kAvatarState::Drive) {
        car().setState(kAvatarState::Turn);
        if (isVisiting)
            sendCarToVisit();
    } else if (car().getState() == kAvatarState::Turn && !isVisiting) {
        car().setDestPosition(mapPointUnderFinger());
    }
}
