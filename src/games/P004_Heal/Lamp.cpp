/*
 * Brings in the lamp, turns it with the finger and switches its light. Touching it records the
 * finger's place and the lamp's angle, which the moving and ending handlers compare with to tell a
 * tap from a turn. The bacteria layer is shown only while the light is on and the angle is below
 * kShinesBelow, so both the drag and the switch have to update it.
 */
#include "engine/actions/Actions.h"
#include "engine/math/Geometry.h"
#include "games/P004_Heal/P004_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

#include <cmath>

using namespace engine;

namespace {

// A finger that stays within this distance on both axes has only tapped.
constexpr float kMoveTolerance = 5;
constexpr float kWidestTurn = 22.5f;
constexpr float kSnapWithin = 10;  ///< Degrees within which the lamp turns at once, and a drag still switches it.
constexpr float kShinesBelow = 20; ///< The light reaches the ear while the lamp is turned less than this.
constexpr Vec2 kLampHinge{244.09f, 755.2f};
constexpr Vec2 kLampBody{421.72f, 621.48f};

} // namespace

bool P004_Heal::initLamp(LayoutParts& parts)
{
    m_lamp = parts.sprite("lamp");
    m_lampLight = parts.sprite("lamp_light");
    m_lampSwitch = parts.sprite("lamp_switch");
    if (!parts.areAllThere())
        return false;
    m_lamp->noClickMoveEffect();
    m_lamp->swallowTouches = false;
    m_lamp->setOnTouchAble(this, &P004_Heal::lampOnTouchAble);
    m_lamp->setOnMoving(this, &P004_Heal::lampOnMoving);
    // Bound to the end of the touch rather than of a move, since a tap without movement must work
    // the switch too.
    m_lamp->setOnTouchEnded(this, &P004_Heal::lampOnMoveEnded);
    m_lampLight->setVisible(false);
    return true;
}

void P004_Heal::moveInLampTool()
{
    // Opened for dragging only on arrival, so that the status is saved with the lamp at its hinge.
    m_lamp->runAction(sequence(moveTo(0.8f, kLampHinge), call([this] { openLampMoveAble(); })));
    pointTipArrowAt(kLampBody, 0.8f);
}

void P004_Heal::openLampMoveAble()
{
    saveMyToolStatus(m_lamp);
    openMoveAble(m_lamp);
}

void P004_Heal::lampOnTouchAble(ZQSprite* lamp, const Touch& touch)
{
    m_lampMoved = false;
    m_lampTouchStart = touch.location;
    stopTipArrow();
    lamp->saveCurrentRotate();
}

// The lamp never moves: dragging turns it about its hinge, towards the finger.
void P004_Heal::lampOnMoving(ZQSprite* lamp, ZQTouchEvent& event)
{
    const Vec2 finger = event.touch.location;
    // Once set, this holds until the next touch, even if the finger comes back to where it
    // started.
    if (!m_lampMoved)
        m_lampMoved = std::abs(finger.x - m_lampTouchStart.x) > kMoveTolerance ||
                      std::abs(finger.y - m_lampTouchStart.y) > kMoveTolerance;
    lamp->restoreSavedPosition();
    const Vec2 way = finger - lamp->getSavedPosition();
    // At 0 the lamp points down to the right: a finger at (100, -100) from the hinge gives 45 - 45
    // = 0. Directions from 22.5 to 67.5 degrees below the horizontal are followed, and beyond them
    // the lamp gets no new angle.
    const float angle = -toDegrees(std::atan2(way.y, way.x)) - 45;
    if (std::abs(angle) <= kWidestTurn) {
        if (std::abs(lamp->getRotation() - angle) < kSnapWithin)
            lamp->setRotation(angle);
        else
            lamp->runAction(rotateTo(0.1f, angle));
    }
    m_bacteriaLayer->setVisible(m_lampLight->isVisible() && angle < kShinesBelow);
}

void P004_Heal::lampOnMoveEnded(ZQSprite* lamp, ZQTouchEvent& /*event*/)
{
    // A small turn counts as a tap: from 5 to 12 degrees switches the light, from 5 to 18 does
    // not.
    if (!m_lampMoved || std::abs(lamp->getRotation() - lamp->getSavedRotate()) < kSnapWithin)
        lampSwitch();
}

void P004_Heal::lampSwitch()
{
    if (m_lampLight->isVisible()) {
        Common::sound.play("P004:lightoff");
        m_lampSwitch->loadSpriteTexture("game/P004/spotlight_off.png");
        m_lampLight->setVisible(false);
        m_bacteriaLayer->setVisible(false);
        return;
    }
    Common::sound.play("P004:lighton");
    m_lampSwitch->loadSpriteTexture("game/P004/spotlight_on.png");
    m_lampLight->setVisible(true);
    // Between 20 degrees and the widest turn of 22.5 the light is on but does not reach the
    // bacteria.
    const bool shines = m_lamp->getRotation() < kShinesBelow;
    m_bacteriaLayer->setVisible(shines);
    if (shines)
        setToolSpriteShakeEnableTrue(kSterilizing);
}

void P004_Heal::moveOutLampTool()
{
    m_lamp->runAction(moveBy(1, {-1000, 0}));
}
