#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P007_HealSnake/P007_HealSnake.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kMovingZOrder = 7;
/// Each step of the spray over a patch takes this much of its opacity, and a patch this faint is gone.
constexpr int kWashStroke = 8;
constexpr int kWashedAway = 4;
constexpr float kSparkleScale = 1.3f;
constexpr std::uint8_t kFirstDropletsOpacity = 123;
/// How many listed droplets fade in at once; those after them follow.
constexpr int kLateDroplets = 5;

} // namespace

void P007_HealSnake::onNozzleToolTouchAble(ZQSprite* nozzle, const Touch& touch)
{
    pickUp(nozzle, touch);
    Common::sound.play("P007:water_7");
    if (auto* shower = ParticleSystem::create("particles/shower.plist")) {
        shower->setPosition({30, nozzle->getContentSize().height - 60});
        nozzle->addChild(shower);
        m_toolParticles = shower;
    }
    ZQUtils::log("onNozzleToolTouchAble", "NOK!!!!!!!!!!!!!!");
    pointAtOneOf(m_slime);
}

bool P007_HealSnake::onNozzleToolMoving(ZQSprite* nozzle, ZQTouchEvent& /*event*/)
{
    nozzle->setZOrder(kMovingZOrder);
    SMedicalRecord& record = *findMedicalRecordS(kOpacityLiquid);
    if (record.finished)
        return true;
    Node* spray = nozzle->getChildren().front();
    spray->setVisible(true);

    for (const Rider& rider : Riders(m_slime)) {
        ZQSprite* patch = rider.sprite.get();
        if (!isOneCollideWithOne(patch, spray))
            continue;
        stopPointing();
        setToolSpriteShakeEnableTrue(kDropWater);
        record.state = heal_state::UnderWay;
        const int left = patch->getOpacity() - kWashStroke;
        patch->setOpacity(static_cast<std::uint8_t>(std::max(left, 0)));
        if (left > kWashedAway)
            continue;

        dismount(m_slime, patch);
        if (m_slime.size() == 3 && !m_areDropletsRevealed)
            revealDroplets();
        ZQUtils::log("onNozzleToolMoving", "opacity!!!!!!");
        removeLiquid(patch);
        break;
    }
    return true;
}

/// From now on the droplets ride their bones. With more than five listed, as many as there are beyond five fade in at
/// once and those from the sixth on a moment later; the others, and all of five or fewer, stay as they are.
void P007_HealSnake::revealDroplets()
{
    m_areDropletsRevealed = true;
    const int listed = static_cast<int>(m_droplets.size());
    if (listed <= kLateDroplets)
        return;
    for (int index = 0; index < listed; ++index) {
        ZQSprite* droplet = m_droplets[index].sprite.get();
        if (index < listed - kLateDroplets) {
            droplet->setOpacity(kFirstDropletsOpacity);
            droplet->runAction(sequence(show(), fadeIn(0.3f)));
        } else if (index >= kLateDroplets) {
            droplet->setOpacity(255);
            droplet->runAction(sequence(delay(0.3f), show(), fadeIn(0.3f)));
        } else {
            continue;
        }
        droplet->setVisible(true);
    }
}

void P007_HealSnake::removeLiquid(ZQSprite* patch)
{
    if (auto* sparkle = ParticleSystem::create("particles/magic.plist")) {
        sparkle->setScale(kSparkleScale);
        sparkle->setPosition(patch->getPosition());
        m_jsonLayer->addChild(sparkle, 100);
    }
    if (!countUnit(*findMedicalRecordS(kOpacityLiquid)))
        return;
    stopToolParticles();
    Common::sound.stop("P007:water_7");
    completeStep(m_nozzle);
}

void P007_HealSnake::onNozzleToolTouchEnded(ZQSprite* nozzle)
{
    releaseTool(nozzle);
    stopToolParticles();
    Common::sound.stop("P007:water_7");
}
