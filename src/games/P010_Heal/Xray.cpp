/*
 * The x-ray drags a stencil over the hidden picture until it comes near the fracture, which opens
 * the bone close-up. There each piece is turned until it snaps into place, and the second one set
 * closes the close-up and brings out the bandage roll. Three swipes then finish the x-ray step,
 * with the medical record's flag holding the number of the next wrap. The back key can undo the
 * find only until both bones are set.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P010_Heal/P010_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr float kFindingDistance = 50;
constexpr float kSnapDegrees = 6;
constexpr float kSwipeReach = 30;

} // namespace

bool P010_Heal::moveXray(Tool& xray)
{
    ZQSprite& sprite = xray.sprite();
    m_stencil->setVisible(true);
    m_stencil->setPosition(m_clipping->convertToNodeSpace(sprite.getWorldPosition()));
    if (GetDistance(&sprite, m_fracture) < kFindingDistance) {
        Common::sound.play("P010:xray");
        // Found for good: the window closes once the fracture has blinked, and the bones are set next.
        m_isFound = true;
        // Set before the freeze and kept until the last wrap or an early exit by the back key,
        // since letting go of the x-ray calls freezeZebra(false) in between.
        m_isZebraFrozenForBones = true;
        freezeZebra(true);
        m_fracture->runAction(sequence(blink(1, 3), call([this, &xray] {
                                           m_stencil->setVisible(false);
                                           m_tools.sendHome(xray);
                                           DealWithBadBone();
                                       })));
    }
    return true;
}

void P010_Heal::releaseXray(Tool& xray)
{
    // After the find, the end of the blink sends the tool home and closes the window, so letting
    // go early must not do it.
    if (m_isFound)
        return;
    m_tools.sendHome(xray);
    m_stencil->setVisible(false);
}

void P010_Heal::DealWithBadBone()
{
    // The place is saved before the fracture is moved to twice the visible size, beyond the upper
    // right; leaveCloseUp needs it to put the fracture back.
    m_fracturePlace = m_fracture->getPosition();
    m_fracture->setPosition(Vec2{m_visibleSize.width, m_visibleSize.height} * 2);
    m_zebra->setTimeScale(0);
    lowerToolBar(true);
    m_boneLayer->setPosition(m_visibleOrigin + Vec2{m_visibleSize.width, m_visibleSize.height} / 2);
    m_boneCloseUp.show(*this);
}

void P010_Heal::registBoneTouchEvent(ZQSprite* piece)
{
    piece->moveAble = true;
    // A random start angle can already lie near the target, but a piece is set only by a touch
    // that moves it.
    piece->setRotation(static_cast<float>(ZQUtils::randomInt(360)));
    piece->saveCurrentRotate();
    piece->touchPriority = -100001;
    piece->swallowTouches = false;
    piece->setOnTouchAble([this] { stopToolSpriteGuide(); });
    piece->setOnWillMoveTo([this, piece](ZQTouchEvent& event) { return onTouchBoneMoveing(*piece, event); });
    saveToolStatus(piece);
}

/// A piece only turns under the finger, about its end at the knee.
bool P010_Heal::onTouchBoneMoveing(ZQSprite& piece, ZQTouchEvent& event)
{
    if (!piece.isEnabled())
        return false;
    // Touch, position and bounding box are all compared in the parent's space. A touch exactly on
    // the pivot gives no direction and is ignored.
    const Vec2 touch = piece.getParent()->convertToNodeSpace(event.touch.location);
    const Vec2 way = touch - piece.getPosition();
    if (way.length() <= 0 || !piece.getBoundingBox().contains(touch))
        return false;
    const float degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    if (piece.getTag() == kLowerBoneTag) {
        // A finger straight below the pivot is at -90 degrees and gives rotation 0. The result
        // runs from -270 to 90 and is not wrapped, so the target has to lie in that range.
        const float rotation = -degrees - 90;
        piece.setRotation(rotation);
        if (std::abs(rotation - m_lowerBoneTarget) <= kSnapDegrees)
            setBone(piece, m_lowerBoneTarget);
    } else if (piece.getTag() == kUpperBoneTag) {
        // A finger straight above is at 90 degrees and gives -360, hence the 360 added before
        // comparing: the upper target has to lie between -90 and 270.
        const float rotation = -degrees - 270;
        piece.setRotation(rotation);
        if (std::abs(rotation + 360 - m_upperBoneTarget) <= kSnapDegrees)
            setBone(piece, m_upperBoneTarget);
    }
    if (m_bonesSet == 2) {
        m_bonesSet = 3; // The close-up closes once.
        m_boneCloseUp.close(0.5f);
        m_goodBone->setVisible(true);
        m_mark->setVisible(false);
        m_toolInHand = steps::kXray;
        m_healState = HealZebraState::Bandaging;
        m_bandageLayer->setVisible(true);
        m_roll->setVisible(true);
        m_roll->moveAble = true;
    }
    // False on every path: the piece turns but is not carried along by the finger.
    return false;
}

void P010_Heal::setBone(ZQSprite& piece, float rotation)
{
    Common::sound.play("P010:bones_10");
    piece.setRotation(rotation);
    piece.stopAllActions();
    piece.clickAble = false;
    piece.moveAble = false;
    // A disabled piece is turned away at the top of onTouchBoneMoveing, so it cannot be counted
    // twice.
    piece.setEnabled(false, true);
    ++m_bonesSet;
}

void P010_Heal::onTouchBangdageBegin()
{
    stopToolSpriteGuide();
    // Wraps are numbered from 1, and the swipe handler indexes m_wraps with flag - 1, so the flag
    // must be at least 1 before a swipe.
    if (MedicalRecord* record = m_steps.record(steps::kXray); record && record->flag <= 0)
        record->flag = 1;
    // Only a new touch lifts the lock, so one swipe lays at most one wrap.
    m_isSwipeLocked = false;
}

/// Three swipes wrap the leg: to the band's right end, its left end and its right end again.
bool P010_Heal::onTouchBangdageMoveing(ZQTouchEvent& event)
{
    const float x = event.touch.location.x;
    if (x < m_bandStart.x || x > m_bandEnd.x || m_isSwipeLocked)
        return false;
    MedicalRecord* record = m_steps.record(steps::kXray);
    if (!record)
        return false;
    const int wrap = record->flag;
    // Odd wraps aim at m_bandStart.x + 140 and even ones at + 20. With a reach of 30, wrap 1 is
    // laid between + 110 and + 170, wrap 2 below + 50, and wrap 3 where wrap 1 was.
    const float target = m_bandStart.x + 80 - 60 * (wrap % 2 ? -1.f : 1.f);
    if (std::abs(x - target) < kSwipeReach && wrap <= static_cast<int>(m_wraps.size())) {
        Common::sound.play("P010:bandage_10");
        m_isSwipeLocked = true;
        m_wraps[wrap - 1]->setVisible(true);
        ++record->flag;
        if (record->flag == kWraps + 1) {
            m_isZebraFrozenForBones = false;
            m_zebra->setTimeScale(1);
            m_toolInHand = steps::kXray;
            removeSprite(m_roll, steps::kXray);
            cureIsOK(steps::kXray);
            m_roll->setVisible(false);
            m_roll->clickAble = false;
            m_roll->moveAble = false;
            lowerToolBar(false);
        }
    }
    return true;
}

void P010_Heal::keyBackClicked()
{
    if (!leaveCloseUp())
        PBase::keyBackClicked();
}

// While one opens, or closes by itself, the back key waits.
bool P010_Heal::leaveCloseUp()
{
    const auto close = [this](CloseUp& closeUp) {
        closeUp.close();
        lowerToolBar(false);
    };
    if (m_sutureLayer->isVisible()) {
        // With an action running the key is still used up, so the page is not left in the middle
        // of an animation.
        if (m_sutureLayer->numberOfRunningActions() == 0 && !isDone(steps::kSutureWound)) {
            close(m_sutureCloseUp);
            m_isNeedleAtWound = false;
        }
        return true;
    }
    if (!m_boneLayer->isVisible())
        return false;
    if (m_boneLayer->numberOfRunningActions() == 0 && m_bonesSet < 2) {
        close(m_boneCloseUp);
        m_fracture->setPosition(m_fracturePlace);
        m_isFound = false;
        // Cleared before the zebra is released, as on the last wrap; m_isFound is cleared too, or
        // the x-ray could not search again.
        m_isZebraFrozenForBones = false;
        freezeZebra(false);
    }
    return true;
}
