/*
 * Swaps the shaver's picture for a skeleton while it is held and takes whiskers off the two lists
 * in m_whiskers. Picking up shows the skeleton, dragging tests the tip against the lists, and both
 * finishing and releasing go through switchShaverOff. The record's count, lowered by shave,
 * decides when the tool is done.
 */
#include "games/P006_Heal/P006_Heal.h"
#include "games/common/Pointing.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kBuzz = "P006:blade";
constexpr int kMillisecondsBetweenChecks = 499;
constexpr int kRestingSkeletonZOrder = 10;

} // namespace

void P006_Heal::startShaver()
{
    m_shaver->sprite().setOpacity(0);
    m_shaverSkeleton->setVisible(true);
    pointAt(m_whiskers[m_whiskers[0].empty() ? 1 : 0].random());
}

bool P006_Heal::moveShaver()
{
    const MedicalRecord& record = m_shaver->record();
    if (record.finished)
        return true;
    if (!Common::sound.isPlaying(kBuzz))
        Common::sound.play(kBuzz);
    // Gates the whole check, so one pass over both lists takes at most two whiskers, one from
    // each.
    if (!m_shaveCheck.allows(kMillisecondsBetweenChecks))
        return true;

    for (Targets& whiskers : m_whiskers) {
        if (whiskers.firstTouching(m_shaverTip->getContentRectInWorld()))
            shave(whiskers);
    }
    if (record.count > 0)
        return true;
    switchShaverOff();
    finishTool(*m_shaver);
    return false;
}

// Whiskers go from the end of their list, whichever was touched.
void P006_Heal::shave(Targets& whiskers)
{
    // Hidden before the removal, because last() names another whisker afterwards.
    whiskers.last()->setVisible(false);
    whiskers.remove(whiskers.last());
    addParticleEffect("particles/DanKe.plist", m_shaverTip->getPosition(), &m_shaver->sprite());
    stopPointing();
    --m_shaver->record().count;
}

void P006_Heal::switchShaverOff()
{
    Common::sound.stop(kBuzz);
    m_shaver->sprite().setOpacity(255);
    m_shaverSkeleton->setVisible(false);
    sendHomeAloud(*m_shaver);
}

void P006_Heal::releaseShaver()
{
    switchShaverOff();
    m_shaverSkeleton->setZOrder(kRestingSkeletonZOrder);
    if (m_shaver->record().finished)
        m_shaver->record().state = heal_state::UnderWay;
}
