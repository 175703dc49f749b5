#include "engine/scene/ParticleSystem.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/Bones.h"
#include "games/common/LayoutParts.h"
#include "games/common/Rubbing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kDustTag = 999;
constexpr Vec2 kDustPlace{60, 50};
constexpr Size kHankyReach{30, 100};
constexpr int kMillisecondsBetweenScrubs = 500;
constexpr int kOpacityPerStroke = 2;
constexpr int kOpacityWhenGone = 6;

ParticleSystem* dustOf(const Node& blot)
{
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

void P008_Heal::moveBlotsWithPanda()
{
    const Vec2 seat = m_panda->getParent()->getPosition();
    const Vec2 offset = seat - m_panda->getSavedPosition() + Vec2{0, -seat.y / 2 - 15};
    for (ZQSprite* blot : m_blots.all()) {
        const std::string bone = m_sceneJson->getSubKeyByNode(blot);
        if (!blot->isVisible() || !m_panda->hasBone(bone))
            continue;
        rideBone(*blot, *m_panda, bone, offset);
        turnWithBone(*blot, *m_panda, bone);
    }
}

void P008_Heal::pickUpHanky()
{
    if (recordOf(m_hanky).finished)
        return;
    showInUse(m_hanky);
    pointAtLastOf(m_blots);
}

bool P008_Heal::moveHanky()
{
    showInUse(m_hanky);
    for (ZQSprite* blot : m_blots.all()) {
        if (!isOneCollideWithOne(m_hanky->getWorldPosition(), blot, true, kHankyReach.width, kHankyReach.height)) {
            dustOf(*blot)->stop();
        } else if (wipe(blot)) {
            removeBlot(blot);
            break;
        }
    }
    return true;
}

bool P008_Heal::wipe(ZQSprite* blot)
{
    if (m_throttle.allows(kMillisecondsBetweenScrubs)) {
        Common::sound.play("P008:scrub_8");
        m_lastDust = dustOf(*blot);
        m_lastDust->restart();
    }
    stopPointing();
    recordOf(m_hanky).state = heal_state::UnderWay;
    return fadeByRubbing(*blot, kOpacityPerStroke, kOpacityWhenGone);
}

void P008_Heal::removeBlot(ZQSprite* blot)
{
    addParticleEffect("particles/magic.plist", blot->getPosition());
    dustOf(*blot)->stop();
    m_blots.remove(blot);

    MedicalRecord& record = recordOf(m_hanky);
    record.state = heal_state::NotBegun;
    if (--record.count > 0)
        return;
    finishStepOf(m_hanky, 0.2f);
    restoreMyToolStatus(m_hanky, 0.3f, true);
    showAtRest(m_hanky);
}

void P008_Heal::releaseHanky()
{
    if (m_lastDust)
        m_lastDust->stop();
    if (recordOf(m_hanky).finished)
        return restoreMyToolStatus(m_hanky, 0.3f, true);
    sendHome(m_hanky);
    showAtRest(m_hanky);
}
