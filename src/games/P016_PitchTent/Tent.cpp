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
    m_cushion->setPosition(m_cushion->getSavedPosition());
    const Vec2 finger = touch.location;
    if (finger.y < m_cushionReferenceHeight || std::abs(finger.x - m_cushion->getSavedPosition().x) >= kSwipeHalfWidth)
        return;
    if (m_cushion->getContentRectInWorld().contains(finger)) {
        m_cushionReferenceHeight = finger.y;
        return;
    }
    raiseTent();
}

void P016_PitchTent::raiseTent()
{
    Common::sound.play("P016:apophysis");
    m_cushion->moveAble = false;
    m_cushion->setEnabled(false);
    m_tent->runAction(scaleTo(kRaiseSeconds, 1, 1));
    countDown(kTentUp);
    celebrateStep();
    parrotFlyAway(Look::Peg);
}

void P016_PitchTent::releaseCushion()
{
    if (m_tent->getScaleY() < kStillFlat)
        addTipLater(0.5f);
}

void P016_PitchTent::initSleepBag()
{
    m_bag = m_sceneJson->find<ZQSprite>("sleep_bag");
    if (!m_bag)
        return;
    m_bag->saveCurrentPosition();
    setPiece(m_bag, Piece::Bag, 0);
    addListenerTo(m_bag);
    m_bag->setVisible(false);
    m_bag->setEnabled(false);
}

void P016_PitchTent::moveBag()
{
    if (!m_bag->getContentRectInWorld().contains(m_bagInTent->getWorldPosition()))
        return;
    Common::sound.play("P016:bag");
    m_bag->moveAble = false;
    m_bag->setEnabled(false);
    m_bag->setVisible(false);
    m_bagInTent->setVisible(true);
    countDown(kSleepingBag);
}

// Let go beside the tent, the bag drops straight down to its line, and may be taken again.
void P016_PitchTent::releaseBag()
{
    m_bag->setSavedPosition({m_bag->getPosition().x, m_bag->getSavedPosition().y});
    restoreButton(m_bag);
}
