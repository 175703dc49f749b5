/*
 * Raises the tent after a swipe up from the cushion, and swaps the dragged sleeping bag for the
 * one inside. The cushion stays in place during the swipe: moveCushion follows only the finger,
 * against a reference height that touchCushion resets. raiseTent closes that step and sends the
 * parrot for the pegs.
 */
#include "engine/actions/Actions.h"
#include "games/P016_PitchTent/P016_PitchTent.h"
#include "services/Common.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kSwipeHalfWidth = 50;
constexpr float kRaiseSeconds = 0.5f;
constexpr float kStillFlat = 0.1f;

} // namespace

void P016_PitchTent::initCamp()
{
    m_tent = m_sceneJson->find<ZQSprite>("camp_bg");
    m_bagInTent = m_sceneJson->find<ZQSprite>("sleep");
    if (!m_tent || !m_bagInTent)
        return;
    // Flattened rather than hidden: poleIsIn makes the tent visible and raiseTent scales it up to
    // 1.
    m_tent->setScaleY(0);
    m_cushionReferenceHeight = m_tent->getPosition().y;
    m_bagInTent->setVisible(false);
}

void P016_PitchTent::touchCushion()
{
    m_cushionReferenceHeight = m_tent->getPosition().y;
    cancelTip();
}

// A swipe up from the bundle that leaves it through its top raises the tent; one that strays aside or drops back
// does not.
void P016_PitchTent::moveCushion(const Touch& touch)
{
    ZQSprite& cushion = m_cushion->sprite();
    cushion.setPosition(m_cushion->home());
    const Vec2 finger = touch.location;
    // With the cushion's home at x 640, the finger must stay strictly between 590 and 690.
    if (finger.y < m_cushionReferenceHeight || std::abs(finger.x - m_cushion->home().x) >= kSwipeHalfWidth)
        return;
    if (cushion.getContentRectInWorld().contains(finger)) {
        // Inside the bundle the reference climbs with the finger and never sinks, so coming out
        // through the bottom cannot pass the test above.
        m_cushionReferenceHeight = finger.y;
        return;
    }
    raiseTent();
}

void P016_PitchTent::raiseTent()
{
    Common::sound.play("P016:apophysis");
    // Locked at once, so that further moves of the same swipe do not raise the tent again.
    m_tools.lock(*m_cushion, true);
    m_cushion->sprite().setEnabled(false);
    m_tent->runAction(scaleTo(kRaiseSeconds, 1, 1));
    countDown(kTentUp);
    celebrateStep();
    parrotFlyAway(Look::Peg);
}

void P016_PitchTent::releaseCushion()
{
    // A tent still under a tenth of its height counts as not raised, and the hint is offered
    // again.
    if (m_tent->getScaleY() < kStillFlat)
        addTipLater(0.5f);
}

void P016_PitchTent::initSleepBag()
{
    ZQSprite* bag = m_sceneJson->find<ZQSprite>("sleep_bag");
    if (!(m_bag = addPiece(bag, Piece::Bag, kSleepingBag)))
        return;
    // Hidden until bagStart sets it down where the parrot's bag was dropped.
    bag->setVisible(false);
    bag->setEnabled(false);
}

void P016_PitchTent::moveBag()
{
    ZQSprite& bag = m_bag->sprite();
    if (!bag.getContentRectInWorld().contains(m_bagInTent->getWorldPosition()))
        return;
    Common::sound.play("P016:bag");
    m_tools.lock(*m_bag, true);
    bag.setEnabled(false);
    bag.setVisible(false);
    m_bagInTent->setVisible(true);
    countDown(kSleepingBag);
}

// Let go beside the tent, the bag drops straight down to its line, and may be taken again.
void P016_PitchTent::releaseBag()
{
    ZQSprite& bag = m_bag->sprite();
    // The landing point is set before the return starts. Its y is always the home line, so
    // repeated drops shift the bag only sideways.
    bag.setSavedPosition({bag.getPosition().x, m_bag->home().y});
    restoreButton(*m_bag);
}
