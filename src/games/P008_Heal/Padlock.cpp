/*
 * Opens the padlock on the cage. Dragging a finger round the dial turns it, and the dial has to
 * rest in the target sector until countDwell, called from updatePoint, has counted twice. openLock
 * then finishes the screwdriver's step, closes the close-up and opens the cage. m_padlock points
 * into the close-up's layout, so counting has to stop before that is closed.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr Vec2 kDoorHint{680, 380};
constexpr int kSectorDegrees = 45;
constexpr int kMillisecondsBetweenCounts = 799;
constexpr int kCountsToOpen = 2;
constexpr int kTremblingTag = 100;

// The turns add up to zero (5 - 10 + 10 - 10 + 5), so the dial does not drift however long this
// runs.
ActionRef wobble()
{
    return forever(sequence(delay(0.2f), rotateBy(0.1f, 5), rotateBy(0.2f, -10), delay(0.1f), rotateBy(0.1f, 10),
                            rotateBy(0.2f, -10), delay(0.1f), rotateBy(0.1f, 5), delay(2.f)));
}

ActionRef trembling()
{
    const auto turn = [](float degrees) { return rotateBy(0.1f, degrees); };
    // One round takes 0.4 s, so 80 of them last 32 s unless they are stopped by the tag.
    return tagged(kTremblingTag, repeat(sequence(turn(5), turn(-5), turn(5), turn(-5)), 80));
}

} // namespace

void P008_Heal::pickUpScrewdriver()
{
    if (isCageOpen())
        return;
    showInUse(*m_screwdriver);
    pointAt(kDoorHint);
}

bool P008_Heal::moveScrewdriver()
{
    const bool arrived = m_screwdriver->sprite().getContentRectInWorld().contains(m_door->getWorldPosition());
    return moveToCloseUp(*m_screwdriver, arrived, "game/json/P008_LockJson.json", layerJsonTag::Padlock);
}

bool P008_Heal::initLock()
{
    LayoutParts parts(*m_closeUp.layout());
    m_padlock.dial = parts.sprite("lockaid");
    m_padlock.screwdriver = parts.sprite("screwdriver_1");
    m_padlock.shackle = parts.sprite("lock_2");
    if (!parts.areAllThere())
        return false;

    Common::sound.play("P008:unlock");
    // countDwell turns the screwdriver back to this angle before each new trembling.
    m_padlock.screwdriver->saveCurrentRotate();
    ZQSprite* dial = m_padlock.dial;
    dial->touchPriority = CloseUp::kTouchPriority;
    dial->setOnTouchAble(this, &P008_Heal::lockOnTouchAble);
    dial->setOnWillMoveTo(this, &P008_Heal::lockOnTouchMoveing);
    dial->setOnMoveEnded(this, &P008_Heal::lockOnTouchEnded);
    dial->runAction(wobble());
    return true;
}

void P008_Heal::lockOnTouchAble()
{
    // Each touch starts the count from zero.
    m_padlock.dwellCount = 0;
    m_padlock.isOpened = false;
    m_padlock.dial->stopAllActions();
}

bool P008_Heal::lockOnTouchMoveing(ZQTouchEvent& event)
{
    ZQSprite* dial = m_padlock.dial;
    const Vec2 finger = dial->locationInParent(event.touch);
    if (!dial->isEnabled() || !dial->getBoundingBox().contains(finger))
        return false;

    // The finger's angle becomes a turn between -360 and 0. A finger to the left (180) gives -360,
    // so 0 degrees; to the right (0) gives 180; straight down (-90) gives 90.
    const float rotation = -180 - toDegrees((finger - dial->getPosition()).angle());
    const int degrees = std::abs(static_cast<int>(rotation)) % 360;
    const int sectorStart = m_padlock.targetSector * kSectorDegrees;
    // Both ends belong to the sector: for target 2 it runs from 90 to 135, and 90 also counts for
    // target 1.
    m_padlock.isInSector = sectorStart <= degrees && degrees <= sectorStart + kSectorDegrees;
    if (!m_padlock.isInSector)
        m_padlock.screwdriver->stopActionByTag(kTremblingTag);
    if (degrees % kSectorDegrees == 0 && !Common::sound.isPlaying("P008:cylinder"))
        Common::sound.play("P008:cylinder");
    dial->setRotation(rotation);
    // The dial turns, and never moves.
    return false;
}

void P008_Heal::countDwell()
{
    // The throttle is asked only inside the sector, so time spent elsewhere uses up no count.
    if (m_padlock.isInSector && m_throttle.allows(kMillisecondsBetweenCounts)) {
        ++m_padlock.dwellCount;
        m_padlock.screwdriver->stopActionByTag(kTremblingTag);
        // The old trembling may have stopped halfway through a turn; without this the tilt would
        // add up.
        m_padlock.screwdriver->restoreSavedRotate();
        m_padlock.screwdriver->runAction(trembling());
    }
    // The count stays at two after opening, so without the flag openLock would run again on each
    // update.
    if (m_padlock.dwellCount == kCountsToOpen && !m_padlock.isOpened)
        openLock();
}

void P008_Heal::lockOnTouchEnded()
{
    if (!m_padlock.isOpened)
        m_padlock.screwdriver->stopAllActions();
}

void P008_Heal::openLock()
{
    m_padlock.isOpened = true;
    m_padlock.isInSector = false;
    m_padlock.dial->moveAble = false;
    Common::sound.play("P008:unblanking");
    // The shackle turns for 0.3 s and rests for 0.3 s before the close-up goes, so that the child
    // sees it open.
    m_padlock.shackle->runAction(
        sequence(rotateBy(0.3f, 40), after(0.3f, [this] { dialogClose(); }), after(0.3f, [this] { cageOpen(); })));

    finishStepOf(*m_screwdriver, 0.5f);
    // initTool lets only the screwdriver shake; the other tools may do so from here on.
    for (const char* step :
         {steps::kExpellingChain, steps::kCleaningBlot, steps::kCutNurse, steps::kFood1, steps::kFood2})
        setToolSpriteShakeEnableTrue(step);
}

void P008_Heal::dialogClose()
{
    m_closeUp.close();
    m_screwdriver->sprite().setVisible(true);
    sendHomeAndHint(*m_screwdriver);
}

void P008_Heal::cageOpen()
{
    m_door->setVisible(false);
    for (ZQSprite* door : m_openDoors)
        door->setVisible(true);
}

// Once open, the padlock's close-up ends by itself.
void P008_Heal::leaveLock()
{
    if (m_padlock.isOpened)
        return;
    // updatePoint goes on calling countDwell after the close-up has gone, so nothing may be left
    // to count.
    m_padlock.isInSector = false;
    m_padlock.dwellCount = 0;
    m_closeUp.close();
    m_screwdriver->record().state = heal_state::NotBegun;
    m_screwdriver->sprite().setVisible(true);
    sendHomeAndHint(*m_screwdriver);
}
