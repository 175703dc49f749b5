/*
 * Sews up the wound in two parts. The needle from the tool bar is dragged to the wound, which
 * opens a close-up; there a second needle, m_sutureNeedle, is drawn across the guide once for each
 * stitch. m_sutureProgress follows one crossing from 0 to 2 and is -1 after a stitch until the
 * next touch, while the flag of the suture record numbers the stitch. The last stitch reports the
 * work as done and closes the close-up.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P010_Heal/P010_Heal.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr float kWoundDistance = 50;
constexpr float kGuideReach = 40;
constexpr float kGuideSpan = 50;

float sideOf(int stitch)
{
    return stitch % 2 ? -1.f : 1.f;
}

Vec2 middleOf(const Node& node)
{
    return node.getBoundingBox().center();
}

} // namespace

bool P010_Heal::moveNeedle(Tool& needle)
{
    m_toolInHand = steps::kSutureWound;
    const Vec2 wound = m_zebra->getParent()->convertToWorldSpace(m_zebra->getBoneWorldPosition("wound"));
    // m_isNeedleAtWound lets one drag open the close-up once, however many steps it makes near the
    // wound; the release clears it.
    if (isOneCollideWithOne(needle.sprite().getWorldPosition(), wound, kWoundDistance) && !m_isNeedleAtWound) {
        stopHealGlove();
        m_isNeedleAtWound = true;
        m_healState = HealZebraState::Sewing;
        // On the next frame, once this drag step is over.
        m_xrayPicture->runAction(call([this, &needle] {
            m_tools.sendHome(needle);
            DealWithSutureWound();
        }));
    }
    return true;
}

void P010_Heal::releaseNeedle(Tool& needle)
{
    m_tools.sendHome(needle);
    m_isNeedleAtWound = false;
}

void P010_Heal::DealWithSutureWound()
{
    lowerToolBar(true);
    m_sutureNeedle->setNewTouchPriority(-100001);
    m_sutureNeedle->touchPriority = -100001;
    m_sutureCloseUp.show(*this);
}

void P010_Heal::onTouchSutureBegin()
{
    m_sutureNeedle->saveCurrentPosition();
    // Each touch starts the crossing afresh and lifts the -1 that a finished stitch left.
    m_sutureProgress = 0;
    m_toolInHand = steps::kSutureWound;
}

/// The needle crosses the guide from one side to the other: past its near point, its middle and its far point.
bool P010_Heal::onTouchSutureMoveing(ZQTouchEvent& event)
{
    stopToolSpriteGuide();
    if (m_sutureProgress < 0)
        return false;
    MedicalRecord* record = m_steps.record(steps::kSutureWound);
    if (!record)
        return false;
    // The side changes with the stitch number: for flag 1 the near point lies 50 below the guide
    // and the far one 50 above it, for flag 2 the other way round.
    const float side = sideOf(record->flag);
    const Vec2 guide = middleOf(*m_guide);
    const Vec2 near = guide + Vec2{0, kGuideSpan * side};
    const Vec2 far = guide - Vec2{0, kGuideSpan * side};
    const Vec2 needle = middleOf(*m_sutureNeedle);
    // These tests are not joined by else, because their reaches overlap: with flag 2 a needle 30
    // above the guide goes from 0 to 2 in one call.
    if (isOneCollideWithOne(needle, near, kGuideReach) && m_sutureProgress == 0)
        m_sutureProgress = 1;
    if (isOneCollideWithOne(needle, guide, kGuideReach) && m_sutureProgress == 1)
        m_sutureProgress = 2;
    if (isOneCollideWithOne(needle, far, kGuideReach) && m_sutureProgress == 2) {
        if (std::exchange(m_isStitchLocked, true))
            return true;
        // The finger's step is taken before the needle sets off, so that its move to the next line does not carry
        // that step along and leave it beside the place where it waits.
        m_sutureNeedle->setPosition(event.position());
        stitch(record->flag);
    }
    return true;
}

void P010_Heal::stitch(int stitchNumber)
{
    m_sutureProgress = -1;
    Common::sound.play("P010:stitch_10");
    MedicalRecord* record = m_steps.record(steps::kSutureWound);
    const float squeezed = m_wound2->getScaleY() * 0.8f;
    if (stitchNumber < kStitches) {
        for (int line = 0; line < stitchNumber; ++line) {
            m_lines[line]->setVisible(true);
            m_lines[line]->runAction(scaleTo(0.1f, 1, squeezed));
        }
        m_wound2->runAction(scaleTo(0.1f, 1, squeezed));
        const Vec2 next = middleOf(*m_lines[stitchNumber]);
        m_guide->setPosition(next);
        m_guide->setRotation(m_guide->getRotation() + 180);
        ++record->flag;
        const float side = sideOf(stitchNumber + 1);
        // After stitch 1 the needle waits 12 to the right of the next line and 75 above it, beyond
        // the near point that flag 2 gives, so the next crossing runs down.
        const Vec2 target = next + Vec2{12 * side, 75 * side};
        m_sutureNeedle->runAction(
            spawn(moveTo(0.5f, target), rotateBy(0.5f, 180), call([this] { m_isStitchLocked = false; })));
        m_sutureNeedle->setSavedPosition(target);
        return;
    }
    m_guide->setVisible(false);
    for (ZQSprite* line : m_lines) {
        line->setVisible(true);
        line->runAction(scaleTo(0.1f, 1, squeezed));
    }
    m_wound2->runAction(sequence(scaleTo(0.1f, 1, 0.05f), delay(0.5f)));
    m_wound1->setScaleX(0.1f);
    lowerToolBar(false);
    m_toolInHand = steps::kSutureWound;
    // The count has to drop before toolLanded, whose cureIsOK finishes the step when no units are
    // left; sending the tool home at the wound came before this work was done.
    removeSprite(m_sutureNeedle, steps::kSutureWound);
    toolLanded(*m_needle);
    resetToolSpriteGuide();
    m_sutureCloseUp.close();
}

void P010_Heal::onTouchSutureEnd()
{
    // After a stitch the needle is on its own way to the next line and must not be called back.
    if (m_sutureProgress >= 0)
        m_sutureNeedle->restoreSavedPosition(0.3f);
}

void P010_Heal::startSuturing()
{
    m_sutureNeedle->setVisible(true);
    m_sutureNeedle->moveAble = true;
    m_guide->setVisible(true);
    m_guide->runAction(forever(blink(1, 3)));
}

void P010_Heal::endSuturing()
{
    m_sutureNeedle->moveAble = false;
    m_sutureNeedle->setVisible(false);
    m_sutureNeedle->removeFromParent();
    m_guide->stopAllActions();
    m_guide->setVisible(false);
    m_guide->removeFromParent();
}
