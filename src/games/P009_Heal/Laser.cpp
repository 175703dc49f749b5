/*
 * Burns the crocodile's wounds away and, when one wound is left and the hook is still in, points
 * the child to the forceps. The wounds are gathered from the layout into m_wounds; while the laser
 * moves, visible ones under the beam's end fade, and burn() takes one off the list once it has
 * faded enough. An empty list finishes the step. Nothing burns before the net is cut.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P009_Heal/P009_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "games/common/Rubbing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kWoundTag = 300;
constexpr int kBurnPerStep = 5;
constexpr int kBurntAway = 29;
constexpr Vec2 kSmokeOffset{-4, 7};
constexpr float kSmokeSeconds = 0.15f;

} // namespace

void P009_Heal::initRedWound(LayoutParts& parts)
{
    for (int index = 0; index < m_jsonLayer->getSubNodeCount(); ++index) {
        auto* wound = dynamic_cast<ZQSprite*>(m_jsonLayer->getSubNodeByIndex(index));
        if (!wound || wound->getTag() != kWoundTag)
            continue;
        wound->saveCurrentPosition();
        m_wounds.add(wound);
    }
    parts.made(m_wounds.empty() ? nullptr : this);
}

void P009_Heal::moveWoundsWithCrocodile()
{
    // initRiders() gives each wound its rider; for a wound without one, this lookup would put an
    // empty rider into the map.
    for (const Ref<ZQSprite>& wound : m_wounds.all())
        m_woundRiders[wound.get()].follow();
}

// A hidden wound cannot burn, and the last one is shown by dialogClose(). So one wound left while
// the forceps' step is open means that the laser can go no further until the hook is out.
bool P009_Heal::askForForceps()
{
    if (isDone(steps::kForceps) || m_hintGlove->isVisible() || m_wounds.size() != 1)
        return false;
    ZQSprite& forceps = m_forceps->sprite();
    const Vec2 home = forceps.getSavedPosition();
    forceps.runAction(
        repeat(sequence(moveTo(0.2f, home + Vec2{0, 20}), moveTo(0.3f, home + Vec2{0, -20}), moveTo(0.1f, home)), 3));
    m_hintGlove->setPosition(home + Vec2{-30, 120});
    m_hintGlove->setVisible(true);
    return true;
}

void P009_Heal::pickUpLaser()
{
    if (isDone(steps::kLaser))
        return;
    // Raised at pick-up and taken down by the first hit in moveLaser(), so the sound starts once
    // per hold and not at each move.
    m_isLaserSoundDue = true;
    if (ZQSprite* wound = m_wounds.lastVisible())
        pointAtMiddleOf(wound);
    showPen(true);
    if (isDone(steps::kCutNet)) {
        // Fading in does not show a hidden sprite.
        m_beam->setVisible(true);
        m_beam->runAction(fadeIn(0.1f));
    }
}

bool P009_Heal::moveLaser()
{
    if (isDone(steps::kLaser) || !isDone(steps::kCutNet))
        return false;
    const Rect beamEnd = m_beamEnd->getContentRectInWorld();
    for (const Ref<ZQSprite>& wound : m_wounds.all()) {
        if (!wound->isVisible() || !beamEnd.contains(wound->getWorldPosition())) {
            // A wound that the beam misses also ends the forceps' hint. The bob may be cut off up
            // to 20 units from home, so the saved position is restored along with the stop.
            ZQSprite& forceps = m_forceps->sprite();
            forceps.stopAllActions();
            forceps.restoreSavedPosition();
            m_hintGlove->setVisible(false);
            continue;
        }
        if (std::exchange(m_isLaserSoundDue, false))
            Common::sound.play("P009:laser_9");
        stopPointing();
        record(steps::kLaser).state = heal_state::UnderWay;
        // The smoke is decoration: if its file fails to load, the wound burns all the same.
        ParticleSystem* smoke = ParticleSystem::create("particles/smoke1.plist");
        if (smoke) {
            // One puff a step, which ends by itself.
            smoke->setDuration(kSmokeSeconds);
            smoke->setPosition(beamEnd.center() + kSmokeOffset);
            smoke->setAutoRemove(true);
            addChild(smoke, 500);
        }
        if (fadeByRubbing(*wound, kBurnPerStep, kBurntAway)) {
            if (smoke)
                smoke->stop();
            if (burn(*wound))
                return false;
        }
    }
    return true;
}

bool P009_Heal::burn(ZQSprite& wound)
{
    if (ParticleSystem* magic = ParticleSystem::create("particles/magic.plist")) {
        magic->setPosition(wound.getPosition());
        magic->setScale(0.5f);
        magic->setAutoRemove(true);
        m_jsonLayer->addChild(magic, 199);
        magic->restart();
    }
    wound.setVisible(false);
    m_wounds.remove(&wound);
    if (!m_wounds.empty())
        return false;
    allWoundsGone();
    return true;
}

void P009_Heal::allWoundsGone()
{
    seeRightMark(*m_laser, 0);
    m_tools.sendHome(*m_laser);
    m_beam->setVisible(false);
    showPen(false);
}

void P009_Heal::releaseLaser()
{
    m_isLaserSoundDue = false;
    // Stopped before the check below, because allWoundsGone() does not stop the sound itself.
    Common::sound.stop("P009:laser_9");
    if (isDone(steps::kLaser))
        return;
    showPen(false);
    m_tools.sendHome(*m_laser);
    m_beam->setVisible(false);
}

void P009_Heal::showPen(bool lit)
{
    if (lit)
        m_pen->loadSpriteTextureAddSuffix("_", "1", false);
    else
        m_pen->loadSpriteTextureRemoveSuffix("_", false);
}
