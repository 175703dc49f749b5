/*
 * Blows the droplets off the snake one by one. Picking up starts the wind and the puffs, dragging
 * tests the air outlet against m_droplets, and removeDroplet counts each one; the wind stops after
 * the last droplet or on release, whichever comes first.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P007_HealSnake/P007_HealSnake.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kMovingZOrder = 7;
/// The air comes out this far from the middle of the drier, at its top left corner.
constexpr Vec2 kOutlet{-100, 60};
constexpr float kAirReach = 30;

} // namespace

void P007_HealSnake::onDrierToolTouchAble(ZQSprite* drier, const Touch& touch)
{
    pickUp(drier, touch);
    Common::sound.play("P007:wind", 0, 0, true);
    if (auto* puffs = ParticleSystem::create("particles/freckle.plist")) {
        puffs->setPosition({0, drier->getContentSize().height});
        drier->addChild(puffs);
        m_toolParticles = puffs;
    }
    ZQUtils::log("onDrierToolTouchAble", "DOK!!!!!!!!!!!!!!");
    pointAtOneOf(m_droplets);
}

/// Dries at most one droplet a step, revealed or not.
bool P007_HealSnake::onDrierToolMoving(ZQSprite* drier, ZQTouchEvent& /*event*/)
{
    drier->setZOrder(kMovingZOrder);
    // The bounding box is in the parent's space, hence the conversion from there: a middle at
    // (400, 300) puts the outlet at (300, 360) before it.
    const Vec2 air = drier->getParent()->convertToWorldSpace(drier->getBoundingBox().center() + kOutlet);
    drier->getChildren().front()->setVisible(true);

    for (const Rider& rider : m_droplets) {
        ZQSprite* droplet = rider.sprite.get();
        if (!isOneCollideWithOne(air, droplet, true, kAirReach, kAirReach))
            continue;
        stopPointing();
        droplet->runAction(sequence(rotateBy(0.3f, 50), moveTo(3, {-13, droplet->getPosition().y - 8}), delay(0.8f)));
        // Erasing the rider drops its hold on the sprite, so this keeps the droplet alive for the
        // call that follows. The erasing also invalidates the loop's iterators, hence the break.
        const Ref<ZQSprite> dried(droplet);
        dismount(m_droplets, droplet);
        removeDroplet(dried.get());
        break;
    }
    return true;
}

void P007_HealSnake::removeDroplet(ZQSprite* /*droplet*/)
{
    if (!countUnit(*findMedicalRecordS(kDropWater)))
        return;
    stopToolParticles();
    stopPointing();
    completeStep(m_drier);
    Common::sound.stop("P007:wind");
}

void P007_HealSnake::onDrierToolTouchEnded(ZQSprite* drier)
{
    releaseTool(drier);
    stopToolParticles();
    Common::sound.stop("P007:wind");
}
