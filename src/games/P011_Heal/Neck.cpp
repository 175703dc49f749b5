/*
 * Straightens the giraffe's twisted neck through a chain of touches on three tools. The haul
 * slides in and, dragged near the bent neck, gives way to the turn plate; turning the plate runs
 * "aniCure", which is otherwise frozen at time scale 0. Its end reaches neckTurned, after which a
 * touch on the plate takes the haul off and brings in the plaster. Once the plaster is on the neck
 * and three seconds have passed, a tap on it reports the cure through cureIsOK. Flags such as
 * m_isNeckTurned and m_isPlasterReady hold the stage, and the handlers tell the tools apart by
 * tag.
 */
#include "games/P011_Heal/P011_Heal.h"

#include "engine/actions/Actions.h"
#include "engine/math/Geometry.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"
#include "services/ui/NodeUtils.h"

#include <cmath>

using namespace engine;

namespace {

constexpr const char* kPlasterGlow = "game/P011/plaster_1.png";
constexpr const char* kHaulMarker = "game/P011/hauling_1.png";
constexpr int kMarkerZOrder = 25;
constexpr int kRotateHintTag = 0x011;

// One blink takes a second. The action has no end of its own, so whoever hides a marker stops its
// actions too.
ActionRef blinkingForever()
{
    return forever(sequence(fadeOut(0.5f), fadeIn(0.5f)));
}

} // namespace

/// The neck tools keep their own touch priority, let touches through and sound as they say.
void P011_Heal::initNeckTools()
{
    m_tools.setTouching({.priority = std::nullopt, .swallows = false, .isRelative = false, .isAnnounced = false});
    m_tools.setHandlers(
        {.pickUp = [this](Tool& tool, const Touch& touch) { onTouchToolBegin(&tool.sprite(), touch); },
         .drag = [this](Tool& tool, ZQTouchEvent& event) { return onTouchToolMoveing(&tool.sprite(), event); },
         .release = [this](Tool& tool, ZQTouchEvent& event) { onTouchToolEnd(&tool.sprite(), event); }});
}

void P011_Heal::initResetNeck()
{
    m_haulHome = {m_visibleOrigin.x + 100, m_haul->getPosition().y};
    m_haul->runAction(sequence(moveTo(1, m_haulHome), call([this] { ShakeNodeWithOutDelay(m_haul); })));
    m_turnPlate->setVisible(false);

    if (!m_plasterGlow) {
        m_plasterGlow = ZQSprite::create(kPlasterGlow);
        m_haulMarker = ZQSprite::create(kHaulMarker);
        // The glow has the plaster's own anchor, so giving it the plaster's position lays one over
        // the other.
        for (auto [marker, anchor] : {std::pair{m_plasterGlow, Vec2{0.65f, 0.6f}}, {m_haulMarker, Vec2{0.55f, 0.5f}}}) {
            if (!marker)
                continue;
            marker->setAnchorPoint(anchor);
            marker->setVisible(false);
            m_jsonLayer->addChild(marker, kMarkerZOrder);
        }
    }
    // Tools are registered once; a second call would otherwise add the same three again.
    if (m_tools.all().empty())
        for (ZQSprite* tool : {m_haul, m_plaster, m_turnPlate})
            registNeckCureTool(tool);
    setNeckToolTouchEnable(m_turnPlate, false);
    // Out of play until the haul has been taken off the turned neck.
    setNeckToolTouchEnable(m_plaster, false);
}

/// A tool of the box, with its tag for its kind. The page is running by now, so it listens at once.
void P011_Heal::registNeckCureTool(ZQSprite* tool)
{
    tool->setEnabled(true);
    if (m_tools.add(tool, {.kind = tool->getTag(), .isHinted = false}))
        tool->addTouchDelegate();
}

// Switches all three flags together. A placed plaster is the exception: onPlasterMoving gives it
// touch and click back, but not movement.
void P011_Heal::setNeckToolTouchEnable(ZQSprite* tool, bool enabled)
{
    tool->touchAble = enabled;
    tool->moveAble = enabled;
    tool->clickAble = enabled;
}

void P011_Heal::onTouchToolBegin(ZQSprite* tool, const Touch& /*touch*/)
{
    tool->stopAllActions();
    switch (tool->getTag()) {
    case kHaulTag:
        Common::sound.play("general:sfx_03");
        break;
    case kTurnPlateTag:
        // The same touch has two meanings: before the neck is turned it begins a turn, afterwards
        // it takes the haul off.
        if (m_isNeckTurned)
            takeHaulOff(tool);
        else
            setNeckToolTouchEnable(m_haul, true);
        break;
    case kPlasterTag:
        m_giraffe->clearAllAnimation();
        if (m_isPlasterReady)
            flyPlasterAway(tool);
        else
            Common::sound.play("general:sfx_03");
        break;
    default:
        break;
    }
}

void P011_Heal::takeHaulOff(ZQSprite* plate)
{
    Common::sound.play("P011:instrument_2");
    cancelRotateGuide();
    m_giraffe->playAnimation("aniIdle", true, 0);
    // Once off, the haul takes no more touches.
    setNeckToolTouchEnable(m_haul, false);
    m_jsonLayer->runAction(sequence(call([this] {
                                        // The haul was hidden when the plate took its place, so it
                                        // is shown again before it moves off.
                                        m_haul->setVisible(true);
                                        utils::moveNodeWithBezier(m_haul);
                                    }),
                                    call([this, plate] {
                                        if (m_haulMarker) {
                                            m_haulMarker->setVisible(false);
                                            m_haulMarker->stopAllActions();
                                        }
                                        setNeckToolTouchEnable(plate, false);
                                        plate->setVisible(false);
                                    })));
    // Now the plaster comes in to where the haul waited.
    m_plaster->stopAllActions();
    m_plaster->runAction(sequence(moveTo(1, m_haulHome), call([this] {
                                      setNeckToolTouchEnable(m_plaster, true);
                                      ShakeNodeWithOutDelay(m_plaster);
                                  })));
}

void P011_Heal::flyPlasterAway(ZQSprite* plaster)
{
    Common::sound.play("P011:plaster");
    // One tap cures the neck: the plaster takes no more touches on its way out.
    setNeckToolTouchEnable(plaster, false);
    if (m_plasterGlow) {
        m_plasterGlow->stopAllActions();
        m_plasterGlow->setVisible(false);
        m_plasterGlow->setPosition(m_visibleSize.at({3, 3}));
    }
    // Both steps are instant calls, so the cure is reported without a wait for the plaster's
    // flight.
    plaster->runAction(sequence(call([plaster] { utils::moveNodeWithBezier(plaster); }), call([this] {
                                    // Set before the report, because cureIsOK reads it to choose
                                    // "aniIdle" over "aniIll".
                                    m_isNeckDone = true;
                                    cureIsOK(kTwistedNeck);
                                })));
}

bool P011_Heal::onTouchToolMoveing(ZQSprite* tool, ZQTouchEvent& event)
{
    switch (tool->getTag()) {
    case kHaulTag:
        onHaulMoving(tool);
        return true;
    // The plate is held on the giraffe's bone instead of following the finger, so it answers false
    // where the others answer true.
    case kTurnPlateTag:
        onTurnPlateMoving(event.touch.location);
        return false;
    case kPlasterTag:
        onPlasterMoving(tool);
        return true;
    default:
        return true;
    }
}

void P011_Heal::onHaulMoving(ZQSprite* haul)
{
    if (GetDistance(haul, m_neckBent) >= kHaulDistance || m_isNeckDone || !m_neckBent->getParent())
        return;
    Common::sound.play("P011:instrument_1");
    haul->setVisible(false);
    m_turnPlate->setVisible(true);
    m_turnPlate->setPosition(turningPoint());
    setNeckToolTouchEnable(haul, false);
    setNeckToolTouchEnable(m_turnPlate, true);
    // Started and frozen at once: from here onTurnPlateMoving decides when the animation advances.
    // It isn't looped, so it has an end that can lead to neckTurned.
    m_giraffe->playAnimation("aniCure", false, 0);
    m_giraffe->setTimeScale(0);
    scheduleRotateGuide(3);
}

void P011_Heal::onTurnPlateMoving(Vec2 finger)
{
    if (m_isNeckTurned)
        return;
    if (m_rotationHint)
        m_rotationHint->setVisible(false);
    // The animation moves the bone, so the plate is put back on it before the finger's direction
    // is measured from there.
    m_turnPlate->setPosition(turningPoint());
    const Vec2 towards = (finger - m_turnPlate->getWorldPosition()).normalized();
    // The angle grows clockwise from the left, from 0 to 360: a finger left of the plate gives 0,
    // above it 90, to the right 180 and below it 270.
    const float angle = 180 - toDegrees(std::atan2(towards.y, towards.x));
    const float diff = angle - m_plateAngle;
    const float turned = diff + m_plateTurned;
    // The sound marks half a turn, or a move back past the start: 175 turned plus a diff of 8
    // makes 183, so the count restarts at 0 and the sound plays.
    if (turned > 180 || turned < 0) {
        m_plateTurned = 0;
        Common::sound.play("P011:rotate");
    } else {
        m_plateTurned = turned;
    }
    // A finger that stands still or goes back stops the neck, and the hint returns a tenth of a
    // second later unless the turning resumes.
    if (diff > 0) {
        m_giraffe->setTimeScale(1);
        cancelRotateGuide();
    } else {
        m_giraffe->setTimeScale(0);
        scheduleRotateGuide(0.1f);
    }
    // A jump of 10 degrees or more doesn't spin the plate: from 40 to 47 turns it by 7, from 40 to
    // 90 leaves it as it is, though the animation still runs.
    if (diff > 0 && diff < 10)
        m_turnPlate->setRotation(m_turnPlate->getRotation() + diff);
    m_plateAngle = angle;
}

/// The giraffe's "aniCure" has played to its end.
void P011_Heal::neckTurned()
{
    if (m_isNeckTurned || !m_turnPlate->isVisible())
        return;
    m_isNeckTurned = true;
    cancelRotateGuide();
    setNeckToolTouchEnable(m_turnPlate, false);
    // For three seconds the plate is deaf; its next touch then reaches takeHaulOff, as
    // m_isNeckTurned is set by now.
    m_haul->runAction(sequence(delay(3), call([this] {
                                   setNeckToolTouchEnable(m_turnPlate, true);
                                   if (!m_haulMarker)
                                       return;
                                   m_haulMarker->setPosition(turningPoint());
                                   m_haulMarker->setVisible(true);
                                   m_haulMarker->runAction(blinkingForever());
                               })));
}

void P011_Heal::onPlasterMoving(ZQSprite* plaster)
{
    // The straight neck is still hidden here, but its position marks where the plaster belongs.
    if (GetDistance(plaster, m_neck) >= kPlasterDistance || m_isPlasterReady || m_isPlasterPlaced)
        return;
    Common::sound.play("P011:plaster");
    // Set at once, so that further drag events can't start the sequence again. m_isPlasterReady
    // follows three seconds later and makes a tap send the plaster off.
    m_isPlasterPlaced = true;
    plaster->runAction(sequence(call([this, plaster] {
                                    setNeckToolTouchEnable(plaster, false);
                                    plaster->setPosition(turningPoint());
                                }),
                                delay(3), call([this, plaster] {
                                    plaster->touchAble = true;
                                    plaster->clickAble = true;
                                    plaster->moveAble = false;
                                    if (m_plasterGlow) {
                                        m_plasterGlow->setPosition(plaster->getPosition());
                                        m_plasterGlow->setVisible(true);
                                        m_plasterGlow->runAction(blinkingForever());
                                    }
                                    m_isPlasterReady = true;
                                })));
    setNeckToolTouchEnable(m_haul, false);
    setNeckToolTouchEnable(m_turnPlate, false);
}

void P011_Heal::onTouchToolEnd(ZQSprite* tool, ZQTouchEvent& /*event*/)
{
    switch (tool->getTag()) {
    case kTurnPlateTag:
        // Letting go freezes the neck where it is, and three idle seconds bring the hint.
        if (!m_isNeckTurned) {
            m_giraffe->setTimeScale(0);
            scheduleRotateGuide(3);
        }
        break;
    case kPlasterTag:
        if (!m_isPlasterReady && !m_isPlasterPlaced)
            ShakeNodeWithOutDelay(tool);
        break;
    case kHaulTag:
        if (!m_isNeckTurned)
            ShakeNodeWithOutDelay(tool);
        break;
    default:
        break;
    }
}

Vec2 P011_Heal::turningPoint()
{
    // The background's position is added to the bone's, so the point moves with the background:
    // (0, -200) and (500, 600) give (500, 400).
    return m_background->getPosition() + m_giraffe->getBoneWorldPosition("rotate");
}

void P011_Heal::rotateGuide(float /*seconds*/)
{
    if (!m_rotationHint)
        return;
    m_rotationHint->setPosition(m_turnPlate->getPosition());
    m_rotationHint->setVisible(true);
    // Without this, each call would stack another endless rotation on the hint.
    m_rotationHint->stopAllActions();
    m_rotationHint->runAction(forever(rotateBy(1.5f, 360)));
}

void P011_Heal::scheduleRotateGuide(float seconds)
{
    // Dropping the waiting action restarts the countdown, so at most one hint is pending.
    stopActionByTag(kRotateHintTag);
    runAction(tagged(kRotateHintTag, after(seconds, [this] { rotateGuide(); })));
}

void P011_Heal::cancelRotateGuide()
{
    stopActionByTag(kRotateHintTag);
    if (m_rotationHint) {
        m_rotationHint->stopAllActions();
        m_rotationHint->setVisible(false);
    }
}
