/*
 * Carries one branch at a time from the parrot to the little dish. Picking one up hides it, slides
 * the dish in and sets the step UnderWay, so later drags look for the dish and not for another
 * branch. Dropping it puts a copy in the dish, which slides out again, and frees the tweezers for
 * the next. The tools reopen on an empty release or after the last branch.
 */
#include "engine/actions/Actions.h"
#include "games/P012_Heal/P012_Heal.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr float kDishSlideSeconds = 0.2f;
constexpr float kDropSeconds = 0.3f;
constexpr float kDropHeight = 20;
constexpr float kInTheDishRotation = -90;
constexpr float kBranchEndWait = 0.1f;

} // namespace

// The tweezers pick a branch off her and carry it to the little dish, which slides in while they hold it.
void P012_Heal::onRemovingBranch(ZQSprite* tool)
{
    MedicalRecord& record = recordOf(tool);
    const Vec2 tip = tool->getContentRectInWorld().center() + kTweezersTip;
    if (record.state == heal_state::UnderWay) {
        resetPosInWindow(tool);
        // Away from the dish, the tweezers go on showing the held branch.
        if (!m_heldBranch || !m_smallDishSprite->getContentRectInWorld().contains(tip)) {
            tool->loadSpriteTextureAddSuffix("_", "2");
            return;
        }
        stopTipArrow();
        Common::sound.play("general:tray");
        tool->loadSpriteTextureAddSuffix("_", "1");
        ZQSprite* dropped = ZQSprite::create(m_heldBranch->getSpriteFileName());
        const Vec2 middle = m_smallDishSprite->getAnchorPointInPoints();
        dropped->setRotation(kInTheDishRotation);
        m_smallDishSprite->addChild(dropped);
        // The copy starts at the tweezers' tip in the dish's own coordinates and hops to the
        // dish's anchor point before the dish leaves.
        dropped->runAction(sequence(place(m_smallDishSprite->convertToNodeSpace(tip)),
                                    jumpTo(kDropSeconds, middle, kDropHeight, 1),
                                    call([this] { moveOutSmallDish(); })));
        m_branches.remove(m_heldBranch.get());
        // Must be cleared before endTool below, whose release handling reopens the other tools
        // only when no branch is held.
        m_heldBranch = nullptr;
        --record.count;
        if (record.count > 0) {
            // Back to NotBegun, the next drag can pick another branch without a release in
            // between.
            record.state = heal_state::NotBegun;
        } else {
            record.state = heal_state::Done;
            endTool(tool);
        }
        runAction(sequence(delay(kBranchEndWait), call([this] { removeBranchEnd(); })));
        return;
    }
    ZQSprite* branch = m_branches.firstWhere(
        [&](ZQSprite& each) { return each.isVisible() && each.getContentRectInWorld().contains(tip); });
    if (!branch)
        return;
    stopTipArrow();
    Common::sound.play("P005:tweezers_5_2");
    branch->setVisible(false);
    m_heldBranch = branch;
    tool->loadSpriteTextureAddSuffix("_", "2");
    moveInSmallDish(true);
    setToolsEnabled(false, kRemovingBranch);
    record.state = heal_state::UnderWay;
}

void P012_Heal::removeBranchEnd()
{
    if (m_steps.record(kRemovingBranch)->count == 0)
        setToolsEnabled(true, "");
}

void P012_Heal::moveInSmallDish(bool clear)
{
    if (clear)
        m_smallDishSprite->removeAllChildren();
    const float width = m_smallDishSprite->getContentSize().width;
    m_smallDishSprite->stopAllActions();
    // From a visible left edge of 0 and a width of 200, the dish slides from x -100 to 100;
    // moveOutSmallDish runs the same path back.
    m_smallDishSprite->setPositionX(m_visibleOrigin.x - width / 2);
    m_smallDishSprite->runAction(moveBy(kDishSlideSeconds, {width, 0}));
    m_isSmallDishIn = true;
    Common::sound.play("general:sfx_02_1");
}

void P012_Heal::moveOutSmallDish()
{
    const float width = m_smallDishSprite->getContentSize().width;
    m_isSmallDishIn = false;
    m_smallDishSprite->stopAllActions();
    // Starting from the exact inner position makes the relative slide end right even if the way in
    // was interrupted.
    m_smallDishSprite->setPositionX(m_visibleOrigin.x + width / 2);
    m_smallDishSprite->runAction(moveBy(kDishSlideSeconds, {-width, 0}));
}
