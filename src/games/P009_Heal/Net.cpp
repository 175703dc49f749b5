/*
 * Cuts the net in two stages and lets its halves fall. Once the rope is sawn, bringing the
 * scissors over the dashed line sends them to a second pair, which slides along a 45-degree line
 * as the finger rises. At the top, afterCut() bares three wounds and schedules update(), which
 * calls netOut() each frame until the left half is hidden. netGone() then finishes the step that
 * the forceps and the laser wait for.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P009_Heal/P009_Heal.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Vec2 kCutHint{610, 380};
constexpr int kWoundsUnderTheNet = 3;
constexpr float kNetFadesAt = 150;
constexpr float kNetSlowing = 3;
constexpr float kNetFalling = 10;
constexpr float kNetTurnsAtMost = 200;

} // namespace

void P009_Heal::placeScissor2()
{
    ZQSprite* scissor2 = m_jsonLayer->find<ZQSprite>("scissor2");
    const float width = m_dashed->getContentSize().width;
    const Size scissor = m_scissor->sprite().getContentSize();
    scissor2->setPosition(m_dashed->getPosition() +
                          Vec2{0.25f * width + 0.5f * scissor.width + 8, -0.25f * width - 0.5f * scissor.height});
}

void P009_Heal::pickUpScissor()
{
    if (isDone(steps::kCutNet))
        return;
    pointAt(kCutHint);
    m_scissor->sprite().loadSpriteTextureAddSuffix("_", "1", false);
    blinkForever(*m_dashed);
}

void P009_Heal::pickUpScissor2(const Touch& touch)
{
    if (m_dashed) {
        m_dashed->stopAllActions();
        blinkForever(*m_dashed);
    }
    // Taken in the space of its parent, as every later value is.
    m_lastTouchPoint = m_scissor2->sprite().locationInParent(touch);
}

bool P009_Heal::moveScissor()
{
    if (isDone(steps::kCutNet) || !isDone(steps::kSawLine))
        return false;
    ZQSprite& scissor = m_scissor->sprite();
    if (!m_dashed || !scissor.isEnabled() || !scissor.getContentRectInWorld().contains(m_dashed->getWorldPosition()))
        return true;
    stopPointing();
    // Disabled at once, so that the next move stops at the check above and does not start the
    // glide again.
    scissor.setEnabled(false, true);
    scissor.runAction(sequence(moveTo(0.3f, m_scissor2->home() + Vec2{-15, 0}), call([this] { mscissor2Out(); })));
    record(steps::kCutNet).state = heal_state::UnderWay;
    return false;
}

void P009_Heal::mscissor2Out()
{
    ZQSprite& scissor2 = m_scissor2->sprite();
    scissor2.setVisible(true);
    scissor2.setEnabled(true, true);
    // It follows the finger only along the cut line, which its moving handler works out.
    scissor2.clickAble = true;
    scissor2.moveX = false;
    scissor2.moveY = false;
    m_scissor->sprite().setVisible(false);
    if (!m_scissorsSkeleton) {
        m_scissorsSkeleton = ZQSkeletonAnimation::createWithFile("game/skeleton/scissors/scissors.json",
                                                                 "game/skeleton/scissors/scissors.atlas", 1);
        if (m_scissorsSkeleton) {
            m_scissorsSkeleton->setPosition(scissor2.getContentSize().center());
            scissor2.addChild(m_scissorsSkeleton);
        }
    }
    scissor2.setOpacity(0);
    if (m_scissorsSkeleton)
        m_scissorsSkeleton->playAnimation("aniScissors", true);
    Common::sound.play("P009:scissor");
}

void P009_Heal::toolMoving(ZQTouchEvent& event)
{
    if (isDone(steps::kCutNet) || !m_dashed)
        return;
    ZQSprite& scissor2 = m_scissor2->sprite();
    const Vec2 at = scissor2.getPosition();
    const Vec2 finger = event.position();
    const float width = m_dashed->getContentSize().width;
    const float dashedY = m_dashed->getPosition().y;
    // Up and to the left at 45 degrees, by as much as the finger rose.
    const float rise = finger.y - m_lastTouchPoint.y;
    const float top = dashedY + 0.25f * width + 5;
    if (at.y + rise >= top) {
        scissor2.setPosition(at + Vec2{-(top - at.y), top - at.y});
        scissor2.removeTouchDelegate();
        scissor2.clickAble = false;
        scissor2.moveAble = false;
        runAction(after(0.1f, [this] { afterCut(); }));
        return;
    }
    const float bottom = dashedY - 0.25f * width - 0.5f * scissor2.getContentSize().height;
    const float y = std::max(at.y + rise, bottom);
    scissor2.setPosition(at + Vec2{-(y - at.y), y - at.y});
    m_lastTouchPoint = finger;
}

void P009_Heal::afterCut()
{
    if (!m_dashed)
        return;
    m_dashed->stopAllActions();
    m_dashed->setVisible(false);
    // Null marks the net as cut: toolMoving() and a second call of this method return on it.
    m_dashed = nullptr;
    m_isNetFalling = true;
    scheduleUpdate();
    stopPointing();
    if (m_scissorsSkeleton)
        m_scissorsSkeleton->setTimeScale(0);
    Common::sound.stop("P009:scissor");
    m_crocodile2->playAnimation("aniIdle", true, 1);
    for (NetHalf& half : m_netHalves)
        half.sprite->setVisible(true);
    for (int number = 1; number <= kWoundsUnderTheNet; ++number) {
        m_crocodile2->clearSlotTexture(fmt::format("redwound{}", number));
        // Slots count from 1 and the list from 0, so redwound1 gives way to the wound at 0. The
        // places still match because moveLaser() burns nothing before this step is done.
        m_wounds.at(number - 1)->setVisible(true);
    }
}

bool P009_Heal::netOut(float seconds)
{
    auto& [left, right] = m_netHalves;
    if (left.sprite->isVisible())
        netMoveOut(seconds, left, true);
    if (right.sprite->isVisible())
        netMoveOut(seconds, right, false);
    return !left.sprite->isVisible();
}

void P009_Heal::netMoveOut(float seconds, NetHalf& half, bool towardLeft)
{
    half.rotation += half.turn;
    // Taken from the speed before this frame's change: at 1/60 second and 300 upward, the half
    // rises 5 units, and the speed then drops to 290.
    const Vec2 step{seconds * half.speedX, seconds * half.speedY};
    if (towardLeft) {
        half.speedX = half.speedX + kNetSlowing < 0 ? half.speedX + kNetSlowing : 0;
        half.rotation = std::max(half.rotation, -kNetTurnsAtMost);
    } else {
        half.speedX = half.speedX - kNetSlowing > 0 ? half.speedX - kNetSlowing : 0;
        half.rotation = std::min(half.rotation + half.turn, kNetTurnsAtMost);
    }
    half.speedY -= kNetFalling;
    ZQSprite& sprite = *half.sprite;
    sprite.setRotation(half.rotation);
    sprite.setPosition(sprite.getPosition() + step);
    // The flag lets the fade start once, though the half stays below this height in later frames.
    // The hide() at its end is what netOut() looks for.
    if (sprite.getPosition().y <= kNetFadesAt && !half.isFaded) {
        half.isFaded = true;
        sprite.runAction(sequence(fadeOut(0.4f), hide()));
    }
}

void P009_Heal::netGone()
{
    m_isNetFalling = false;
    ZQSprite& scissor = m_scissor->sprite();
    ZQSprite& scissor2 = m_scissor2->sprite();
    // Read before the second pair goes back to its saved place, so that the first pair sets off
    // for home from where the cut ended.
    scissor.setPosition(scissor2.getPosition());
    scissor2.restoreSavedPosition();
    scissor2.setVisible(false);
    scissor2.setEnabled(false, true);
    scissor.setEnabled(true, true);
    m_tools.sendHome(*m_scissor, 0.2f);
    seeRightMark(*m_scissor, 0.2f);
    setToolSpriteShakeEnableTrue(steps::kForceps);
    setToolSpriteShakeEnableTrue(steps::kLaser);
    unscheduleUpdate();
}

void P009_Heal::releaseScissor()
{
    ZQSprite& scissor = m_scissor->sprite();
    scissor.loadSpriteTextureRemoveSuffix("_", false);
    if (isDone(steps::kCutNet))
        return;
    MedicalRecord& cutNet = record(steps::kCutNet);
    // While under way, the scissors are gliding to the second pair or have been replaced by it, so
    // letting go must not send them home.
    if (cutNet.state != heal_state::UnderWay) {
        m_tools.sendHome(*m_scissor);
        cutNet.state = heal_state::NotBegun;
    }
    if (m_dashed) {
        m_dashed->stopAllActions();
        m_dashed->setVisible(false);
    }
}
