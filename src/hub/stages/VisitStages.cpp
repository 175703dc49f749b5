/*
 * Carries a visit from the tap to the entity's reaction: the car drives to the parking spot, the
 * map zooms in, and the entity is put in its starting state. If the spot lies behind the car, the
 * turning stage takes over and comes back through getLastStage(), so StagePreCreatureTalk is
 * entered a second time. The chest and the signboard skip the zoom.
 */
#include "hub/stages/VisitStages.h"

#include "hub/entities/Creature.h"
#include "hub/entities/MiniGame.h"
#include "utils/ZQUtils.h"

#include <cmath>

using namespace engine;

void StagePreCreatureTalk::onEnter()
{
    Stage::onEnter();
    m_carWasSent = false;
    const float toTheRight = visited().getEventLocationInMap().x - car().getOffset().x;
    // The tolerance of 1 keeps a car that has arrived from turning: at -0.4 a car facing forward
    // would otherwise count the spot as behind it.
    if (std::abs(toTheRight) > 1 && isBehindCar(toTheRight))
        return hub().setNextStage(stage::kTurning);

    startIdleCar();
    sendCarToVisit();
    m_carWasSent = true;
}

void StagePreCreatureTalk::onUpdate(float seconds)
{
    Stage::onUpdate(seconds);
    // The first update follows onEnter at once, while a requested turn is still waiting; going on
    // could replace that request with the zoom.
    if (!m_carWasSent)
        return;
    const Vec2 focus = visited().getEventLocationCenterInMap();
    // The order matters: the camera must move in each update, and turnCarToVisited, which may
    // change the car's state, is reached only when the car has stopped.
    if (!hub().mapFollow(focus, briskShare(seconds)) || car().isNeedMove() || !turnCarToVisited())
        return;

    anchorZoomAt(focus);
    const int id = visited().getEntityID();
    const bool opensPopup = id == entity::kChest || id == entity::kSignboard;
    hub().setNextStage(opensPopup ? stage::kCreatureTalk : stage::kZoomIn);
}

bool StagePreCreatureTalk::turnCarToVisited()
{
    // Measures to the entity itself, not to its parking spot, so a car that has parked correctly
    // may still have to turn.
    const float toTheRight = console().queryEntityPosInMap(visited().getInstanceID()).x - car().getOffset().x;
    if (car().getState() != kAvatarState::Turn && isBehindCar(toTheRight))
        car().setState(kAvatarState::Turn);
    return car().getState() != kAvatarState::Turn;
}

void StagePreCreatureTalk::anchorZoomAt(Vec2 mapPoint)
{
    Node* background = hub().queryBackGround();
    const Size size = background->getContentSize();
    const Vec2 fromTopLeft = mapPoint - console().getcurMapPos();
    // Map y counts down from the top but the anchor's y counts up: a point a quarter of the height
    // below the top gets 0.75.
    ZQUtils::setNodeAnchorPoint(background, {fromTopLeft.x / size.width, 1 - fromTopLeft.y / size.height});
}

void StagePreCreatureTalk::onExit()
{
    Stage::onExit();
    car().setConstantMove(true, Avatar::kSpeed);
}

void StageZoom::onEnter()
{
    Stage::onEnter();
    m_background = hub().queryBackGround();
}

void StageZoomIn::onUpdate(float seconds)
{
    // Counts its own time, which the zoom's base leaves alone.
    Stage::onUpdate(seconds); // NOLINT(bugprone-parent-virtual-call)
    const bool isVisiting = getLastStage() == stage::kPreCreatureTalk;
    const float target = isVisiting ? 1.5f : 2.f;
    const float scale = m_background->getScale();
    // Grows by 2 per second, so going from 1 to 1.5 takes about a quarter of a second. The test
    // below uses the scale from before this step, so the full size is kept for one more update.
    m_background->setScale(std::min(scale + briskShare(seconds), target));
    if (scale < target)
        return;
    if (isVisiting)
        hub().setNextStage(stage::kCreatureTalk);
    else if (getLastStage() == stage::kCreateScene)
        hub().setNextStage(stage::kRoam);
}

void StageCreatureTalk::onEnter()
{
    Stage::onEnter();
    if (auto* site = console().getCurrentEntity<MiniGame>())
        site->setState(kMiniGameState::Start);
    else if (auto* creature = console().getCurrentEntity<Creature>())
        creature->setState(kCreatureState::TalkStart);
    car().setState(kAvatarState::Idle);
}
