/*
 * Writes the finger's state into the console's ControlTouch and passes the car's sound between the
 * finger and the camera. A press records where and when it began, aimAt keeps the latest point,
 * and release compares the two to decide on a tap. Two flags tie the paths together: one says that
 * the sound runs, the other that no finger holds it.
 */
#include "hub/Steering.h"

#include "core/world/GameConsole.h"
#include "engine/memory/Shared.h"
#include "engine/system/Clock.h"
#include "hub/MainScene.h"
#include "hub/map/SeamlessMap.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr std::string_view kCarSound = "MainScene:car_3";

} // namespace

Steering& Steering::shared()
{
    return engine::shared<Steering>();
}

void Steering::press(Vec2 worldPoint)
{
    if (!isPlayingCarGoMusic && isTouchAvatarOrCoverEnd) {
        isTouchAvatarOrCoverEnd = false;
        startSound();
    }
    GameConsole::shared()->queryControlTouch().touching = true;
    m_pressedAt = worldPoint;
    m_mapPosAtPress = GameConsole::shared()->getcurMapPos();
    m_pressedAtMillisecond = engine::shared<Clock>().milliseconds();
    aimAt(worldPoint);
}

void Steering::aimAt(Vec2 worldPoint)
{
    GameConsole& console = *GameConsole::shared();
    const SeamlessMap* map = console.queryGameWorld()->queryMainMap();
    if (!map)
        return;
    const Vec2 fromCenter = map->convertToNodeSpace(worldPoint) - GameConsole::querySeamlessSize().center();
    // Only y changes its sign: {40, 30} from the centre is stored as {40, -30}.
    console.queryControlTouch().dragOffset = {fromCenter.x, -fromCenter.y};
    console.queryControlTouch().worldPoint = worldPoint;
}

void Steering::release()
{
    if (isPlayingCarGoMusic) {
        isTouchAvatarOrCoverEnd = true;
        stopSound();
    }
    GameConsole& console = *GameConsole::shared();
    ControlTouch& touch = console.queryControlTouch();
    // Both limits are inclusive. Only the last aimed point is compared, so a finger that wandered
    // off and came back in time still taps.
    const bool stayed = (touch.worldPoint - m_pressedAt).length() <= kTapSlop &&
                        engine::shared<Clock>().milliseconds() - m_pressedAtMillisecond <= kTapMilliseconds;
    touch.tapped = std::exchange(touch.touching, false) && stayed;
    touch.tapPoint = m_pressedAt;
    touch.mapPosAtTap = m_mapPosAtPress;
}

void Steering::followCamera(bool settled)
{
    // A settled camera leaves the sound on while a finger holds it. A camera still moving after
    // the release starts it again.
    if (settled && isPlayingCarGoMusic && isTouchAvatarOrCoverEnd)
        stopSound();
    else if (!settled && !isPlayingCarGoMusic)
        startSound();
}

void Steering::startSound()
{
    isPlayingCarGoMusic = true;
    Common::sound.play(kCarSound);
}

void Steering::stopSound()
{
    isPlayingCarGoMusic = false;
    Common::sound.stop(kCarSound);
}
