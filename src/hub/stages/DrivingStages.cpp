#include "hub/stages/DrivingStages.h"

#include "engine/system/Log.h"
#include "hub/entities/Creature.h"
#include "hub/entities/MiniGame.h"
#include "utils/ZQUtils.h"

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
    for (Entity* entity : Entity::all()) {
        if (ZQUtils::calculateAABBInWorld(entity).contains(touch.worldPoint))
            onTouchEntity(*entity);
    }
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
