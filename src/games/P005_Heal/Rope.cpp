/*
 * Lets the player steer a rope sideways with a handle, lower it with a button and catch the monkey
 * with it. Moving the handle just sets m_ropeDirection; moveString, scheduled while the handle is
 * held, moves the rope each frame. Releasing the button starts the lowering and schedules
 * checkCollideMonkey, which ends either in stringMoveEnd after a miss or in pullMonkey after a
 * hit. pullFinished then clears the water and controls away and brings in the tray.
 */
#include "core/nurse/AnimationObject.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P005_Heal/P005_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kRopeLeft = 371;
constexpr float kRopeRight = 1034;
/// Per frame, not per second.
constexpr float kRopeStep = 2;
constexpr Vec2 kBank{681, 180};

} // namespace

bool P005_Heal::initPullMonkey()
{
    LayoutParts parts(*m_sceneJson);
    m_rope = parts.sprite("string");
    m_panel = parts.sprite("operation_panel_1");
    m_handle = parts.sprite("operation_panel_2");
    m_downButton = parts.sprite("button_down");
    if (!parts.areAllThere())
        return false;

    m_handle->moveX = true;
    m_handle->moveY = false;
    m_handle->noClickMoveEffect();
    m_handle->swallowTouches = false;
    m_handle->setOnTouchAble(this, &P005_Heal::paneButtonOnTouchAble);
    m_handle->setOnMoving(this, &P005_Heal::paneButtonOnMoving);
    m_handle->setOnMoveEnded(this, &P005_Heal::paneButtonOnMoveEnded);
    m_handle->saveCurrentPosition();

    m_downButton->clickAble = true;
    m_downButton->defaultClickMoveEffect();
    m_downButton->setUserData(std::string("down"));
    m_downButton->setOnTouchAble(this, &P005_Heal::buttonOnClick);
    m_downButton->setOnTouchEnded(this, &P005_Heal::buttonOnEnded);
    return true;
}

void P005_Heal::paneButtonOnTouchAble()
{
    // Without this reset the rope would set off in the direction left from the last drag before
    // the handle has moved.
    m_ropeDirection = "none";
    Common::sound.play("P005:cirrus");
    schedule(&P005_Heal::moveString);
}

void P005_Heal::paneButtonOnMoving()
{
    // The handle's own position is compared with a world rectangle, so its parent's coordinates
    // must match the world's. For a track from 100 to 400 with the panel's position at 250, a
    // handle at 130 is put back to 145 and steers left, 240 steers left, and 242 is within 10 of
    // the middle and stops the rope.
    const Rect track = m_panel->getContentRectInWorld();
    const float x = m_handle->getPosition().x;
    if (x < track.x + 40) {
        m_handle->setPositionX(track.x + 45);
        m_ropeDirection = "left";
    } else if (x < track.center().x - 5) {
        m_ropeDirection = "left";
    } else if (x > track.right() - 40) {
        m_handle->setPositionX(track.right() - 45);
        m_ropeDirection = "right";
    } else if (x > track.center().x + 5) {
        m_ropeDirection = "right";
    }
    if (std::abs(x - m_panel->getPosition().x) < 10)
        m_ropeDirection = "none";
}

void P005_Heal::moveString(float /*seconds*/)
{
    // The limit is applied before the step: at 1034 and going right the rope is set to 1036, and
    // the next frame starts again from 1034.
    const float x = std::clamp(m_rope->getPosition().x, kRopeLeft, kRopeRight);
    if (m_isLowering)
        return;
    if (m_ropeDirection == "left")
        m_rope->setPositionX(x - kRopeStep);
    else if (m_ropeDirection == "right")
        m_rope->setPositionX(x + kRopeStep);
}

void P005_Heal::paneButtonOnMoveEnded()
{
    m_handle->restoreSavedPosition(0.1f);
    unschedule(&P005_Heal::moveString);
    Common::sound.stop("P005:cirrus");
}

void P005_Heal::buttonOnClick()
{
    if (!m_isLowering)
        m_downButton->loadSpriteTextureAddSuffix("-", "off");
}

void P005_Heal::buttonOnEnded()
{
    m_downButton->loadSpriteTextureAddSuffix("-", "on");
    const auto* what = m_downButton->getUserData<std::string>();
    if (!what || *what != "down" || m_isLowering)
        return;
    Common::sound.play("P005:cirrus");
    m_isLowering = true;
    m_handle->setEnabled(false);
    // Half the rope's height down in 1 s, a wait of 0.5 s and the same way back in 1 s, so a miss
    // ends where it began after 2.5 s.
    const Vec2 down{0, -m_rope->getContentSize().height * 0.5f};
    m_rope->stopAllActions();
    m_rope->runAction(sequence(moveBy(1, down), delay(0.5f), moveBy(1, -down), call([this] { stringMoveEnd(); })));
    schedule(&P005_Heal::checkCollideMonkey);
}

void P005_Heal::stringMoveEnd()
{
    // Reached after a miss only: a catch cancels the rope's sequence before this call, so
    // m_isLowering stays true and the handle stays disabled while the monkey is pulled up.
    m_isLowering = false;
    m_handle->setEnabled(true);
    unschedule(&P005_Heal::checkCollideMonkey);
    Common::sound.stop("P005:cirrus");
}

void P005_Heal::checkCollideMonkey(float /*seconds*/)
{
    const Vec2 hand = getAnimationWorldPoint(m_animal, "shoubir-2");
    const Vec2 body = getAnimationWorldPoint(m_animal, "shenti");
    // Either point on the rope is enough, and the test runs on the way up as well as down.
    if (!isOneCollideWithOne(hand, m_rope, true, 5, 5) && !isOneCollideWithOne(body, m_rope, true, 5, 5))
        return;
    // Taken off the schedule first, so that the catch is played once and not again in the next
    // frame.
    unschedule(&P005_Heal::checkCollideMonkey);
    monkey()->playAnimation("aniCatchstring", false, 1);
    monkey()->setOnSkeletonCompleted(this, &P005_Heal::aniCompleted);
    pullMonkey();
}

void P005_Heal::pullMonkey()
{
    // Drops the rest of the lowering, including its call of stringMoveEnd, which would otherwise
    // enable the handle again.
    m_rope->stopAllActions();
    m_rope->setZOrder(0);
    m_rope->runAction(sequence(moveTo(0.5f, {780, 500}), moveTo(1, {780, 744}), delay(1.5f), removeSelf()));
    m_animal->setZOrder(1);
    // The wait of 0.5 s matches the rope's first move, so rope and monkey rise together and both
    // arrive after 1.5 s.
    m_animal->runAction(sequence(delay(0.5f), moveTo(1, kBank), call([this] { pullFinished(); })));
    if (Node* disease = m_sceneJson->tryFind<Node>("layer_disease"))
        disease->runAction(sequence(delay(0.5f), show()));
    Common::sound.stop("P005:monkey_inwater");
}

void P005_Heal::pullFinished()
{
    if (Node* controls = m_sceneJson->tryFind<Node>("layer_operation"))
        controls->runAction(sequence(moveBy(0.5f, {0, -300}), call([this] { moveInDishTool(); }), removeSelf()));
    if (Node* water = m_sceneJson->tryFind<Node>("ani_water"))
        water->setVisible(false);
    m_waterStrip->setVisible(false);
    // The rope's sound is stopped here because stringMoveEnd does not run after a catch.
    Common::sound.stop("P005:cirrus");
}
