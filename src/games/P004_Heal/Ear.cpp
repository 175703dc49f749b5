/*
 * Plays the opening of the page, in which a knob dragged along a bar brings the squirrel near.
 * initPullEar saves the layout places of the bar and the four clamp pieces and parks them out of
 * view, and moveInPullTool later slides them back to those saved places. pullOnMoving then watches
 * the knob. Near the right end it closes the drag, starts the clamp and the lamp, and 0.8 seconds
 * later brings in the ailments and the tray.
 */
#include "core/nurse/AnimationObject.h"
#include "engine/actions/Actions.h"
#include "games/P004_Heal/P004_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr float kOutOfView = 500;
constexpr float kEndMargin = 10; ///< How near either end of the bar the knob may come.

} // namespace

bool P004_Heal::initPullEar(LayoutParts& parts)
{
    m_pullKnob = parts.sprite("pull_operate");
    m_pullBar = parts.sprite("pull_operate_bg");
    m_clampPieces = {parts.sprite("clamp_1"), parts.sprite("clamp_1_0"), parts.sprite("clamp_2"),
                     parts.sprite("clamp_2_0")};
    if (!parts.areAllThere())
        return false;

    m_pullKnob->noClickMoveEffect();
    m_pullKnob->swallowTouches = false;
    m_pullKnob->setOnTouchAble(this, &P004_Heal::pullOnTouchAble);
    m_pullKnob->setOnMoving(this, &P004_Heal::pullOnMoving);
    m_pullKnob->setOnMoveEnded(this, &P004_Heal::pullOnMoveEnded);
    saveMyToolStatus(m_pullKnob);
    m_pullKnob->moveY = false;

    // Saved before the shift, because moveInPullTool slides the bar back to the saved place. The
    // pieces below follow the same order.
    m_pullBar->saveCurrentPosition();
    m_pullBar->setPosition(m_pullBar->getPosition() - Vec2{0, kOutOfView});
    m_clampPieces[0]->setZOrder(-1);
    m_clampPieces[2]->setZOrder(-1);
    for (int i = 0; i < 4; ++i) {
        ZQSprite* piece = m_clampPieces[i];
        piece->saveCurrentPosition();
        piece->setScale(1);
        // Pieces 0 and 1 wait above the view, 2 and 3 to the right of it.
        piece->setPosition(piece->getPosition() + (i < 2 ? Vec2{0, kOutOfView} : Vec2{kOutOfView, 0}));
    }
    return true;
}

void P004_Heal::openPullMoveAble()
{
    saveMyToolStatus(m_pullKnob);
    m_pullKnob->moveAble = true;
    m_pullKnob->moveY = false;
}

void P004_Heal::moveInPullTool()
{
    m_clampPieces[0]->setZOrder(-1);
    m_clampPieces[2]->setZOrder(-1);
    for (ZQSprite* piece : {m_pullBar, m_clampPieces[0], m_clampPieces[1], m_clampPieces[2], m_clampPieces[3]})
        piece->runAction(moveTo(0.5f, piece->getSavedPosition()));
}

void P004_Heal::pullOnTouchAble(ZQSprite* /*knob*/, const Touch& /*touch*/)
{
    stopTipHand();
}

void P004_Heal::pullOnMoving(ZQSprite* knob, ZQTouchEvent& /*event*/)
{
    const Rect bar = m_pullBar->getContentRectInWorld();
    const Rect box = knob->getContentRectInWorld();
    // With a bar from x 100 to 600, the knob's left edge may go down to 110, and the drag is
    // finished once its right edge passes 590. A step too far left falls back to the last place
    // saved in the final branch.
    if (box.x < bar.x + kEndMargin) {
        knob->restoreSavedPosition();
    } else if (box.right() > bar.right() - kEndMargin) {
        // Another call past the end would start all of this again, so the drag is closed first.
        closeMoveAble(knob);
        moveOutPullTool();
        moveInLampTool();
        runAction(sequence(delay(0.8f), call([this] {
                               showDisease();
                               moveInDishTool();
                           })));
    } else {
        knob->saveCurrentPosition();
    }
}

// The squirrel comes near, and the clamp takes her ear.
void P004_Heal::moveOutPullTool()
{
    playOnce("aniIn");
    ZQSprite* target = m_sceneJson->find<ZQSprite>("clamp_ear_s");
    m_clampPoint = m_clampEar->getPosition();
    m_clampTargetPoint = target->getPosition();
    // The 0.5 seconds of scaling and 0.3 of moving end together with the squirrel's approach of
    // 0.8 seconds.
    m_clampEar->runAction(sequence(scaleTo(0.5f, target->getScale()), moveBy(0.3f, m_clampTargetPoint - m_clampPoint)));
    ZQSprite* ear = m_sceneJson->find<ZQSprite>("errong");
    ear->runAction(scaleTo(0.5f, 1));
    ear->runAction(moveBy(0.5f, {-25, 0}));
    m_animal->runAction(scaleTo(0.8f, 1.1f));
    m_animal->runAction(moveTo(0.8f, {450, -300}));
    m_pullBar->runAction(sequence(delay(0.8f), moveBy(0.3f, {0, -kOutOfView})));
    Common::sound.play("P004:pull");
}
