/*
 * Wipes the blots off the panda with the hanky. initBlots gives each blot a stopped dust emitter,
 * and initRiders ties blots and wounds to the panda's bones. During a drag, moveHanky fades the
 * blots under the hanky and hands one that is gone to removeBlot, which counts it and finishes the
 * step at the last.
 */
#include "core/page/Bones.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "games/common/Rubbing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kDustTag = 999;
constexpr Vec2 kDustPlace{60, 50};
constexpr Size kHankyReach{30, 100};
constexpr int kMillisecondsBetweenScrubs = 500;
constexpr int kOpacityPerStroke = 2;
constexpr float kStainFadeSeconds = 0.3f;

ParticleSystem* dustOf(const Node& blot)
{
    // Callers use the result without a null test, so initBlots must have given the blot its
    // emitter first.
    return blot.getChildByTag<ParticleSystem>(kDustTag);
}

} // namespace

void P008_Heal::initBlots(LayoutParts& parts)
{
    m_blots = parts.numbered("blot0", 4);
    for (ZQSprite* blot : m_blots.all()) {
        ParticleSystem* dust = parts.made(ParticleSystem::create("particles/CaHui.plist"));
        if (!dust)
            return;
        dust->stop();
        dust->setPosition(kDustPlace);
        blot->addChild(dust, 1, kDustTag);
    }
}

void P008_Heal::initRiders()
{
    const Node* seat = m_panda->getParent();
    const Vec2 place = seat->getPosition();
    // With the seat at (400, 300) and the panda's saved position at (100, 50), this gives (300,
    // 250) plus (0, -165), so (300, 85).
    const Vec2 blotOffset = place - m_panda->getSavedPosition() + Vec2{0, -place.y / 2 - 15};
    for (ZQSprite* blot : m_blots.all()) {
        const std::string bone = m_sceneJson->getSubKeyByNode(blot);
        // A blot whose layout key is not a bone gets no rider.
        if (m_panda->hasBone(bone))
            m_riders[blot] =
                BoneRider(*blot, *m_panda, bone, {.offset = blotOffset, .turns = true, .whileShown = true});
    }
    const Size size = seat->getContentSize();
    const Vec2 woundOffset = m_panda->getSavedPosition() - Vec2{size.width, size.height / 2 + 60} + place;
    for (ZQSprite* wound : m_wounds.all())
        m_riders[wound] = BoneRider(*wound, *m_panda, m_sceneJson->getSubKeyByNode(wound), {.offset = woundOffset});
}

void P008_Heal::pickUpHanky()
{
    if (m_hanky->record().finished)
        return;
    showInUse(*m_hanky);
    pointAtMiddleOf(m_blots.lastVisible());
}

bool P008_Heal::moveHanky()
{
    showInUse(*m_hanky);
    for (ZQSprite* blot : m_blots.all()) {
        if (!isOneCollideWithOne(m_hanky->sprite().getWorldPosition(), blot, true, kHankyReach.width,
                                 kHankyReach.height)) {
            dustOf(*blot)->stop();
        } else if (wipe(blot)) {
            // The loop must end here, because removeBlot takes the blot out of m_blots while it is
            // being walked.
            removeBlot(blot);
            break;
        }
    }
    return true;
}

bool P008_Heal::wipe(ZQSprite* blot)
{
    // Limits only the sound and the dust. The fading below runs on each call, so two drag events
    // 200 ms apart both wear the blot down.
    if (m_throttle.allows(kMillisecondsBetweenScrubs)) {
        Common::sound.play("P008:scrub_8");
        m_lastDust = dustOf(*blot);
        m_lastDust->restart();
    }
    stopPointing();
    m_hanky->record().state = heal_state::UnderWay;
    return fadeByRubbing(*blot, kOpacityPerStroke, kBlotGoneOpacity);
}

void P008_Heal::removeBlot(ZQSprite* blot)
{
    addParticleEffect("particles/magic.plist", blot->getPosition());
    dustOf(*blot)->stop();
    // Leaving the list before the fade keeps the blot from being rubbed or counted again during
    // those 0.3 s.
    m_blots.remove(blot);
    // The last strokes leave a faint stain on the fur; the sparkle takes it away.
    blot->runAction(fadeOut(kStainFadeSeconds));

    MedicalRecord& record = m_hanky->record();
    record.state = heal_state::NotBegun;
    // With a count of 2, the first blot leaves 1 and returns here; the second reaches 0 and
    // finishes the step.
    if (--record.count > 0)
        return;
    finishStepOf(*m_hanky, 0.2f);
    // Still in the child's hand: letting it go sends it home again, and locked.
    m_tools.sendHome(*m_hanky, Toolbox::kFlightSeconds, true);
    showAtRest(*m_hanky);
}

void P008_Heal::releaseHanky()
{
    // Null until a first blot has been rubbed. moveHanky stops dust only during a drag, so the
    // last emitter is stopped here.
    if (m_lastDust)
        m_lastDust->stop();
    if (m_hanky->record().finished)
        return m_tools.sendHome(*m_hanky);
    sendHomeAndHint(*m_hanky);
    showAtRest(*m_hanky);
}
