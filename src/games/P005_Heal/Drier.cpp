/*
 * Dries droplets as the drier's mouth passes over them, at most one per call of onAirDrying, ends
 * the step with the last, and switches the water between two pictures.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P005_Heal/P005_Heal.h"
#include "services/Common.h"

#include <algorithm>

using namespace engine;

void P005_Heal::onAirDrying()
{
    ZQSprite* drier = tool(Kind::Drier);
    MedicalRecord& step = record(Kind::Drier);
    const Vec2 mouth = drier->getContentRectInWorld().center() + kDrierMouth;
    const auto droplet = std::ranges::find_if(
        m_droplets, [&](const auto& each) { return isOneCollideWithOne(mouth, each.get(), true, 30, 30); });
    if (droplet != m_droplets.end()) {
        stopTipArrow();
        if (m_drierParticles && !m_drierParticles->isActive()) {
            m_drierParticles->restart();
            Common::sound.play("P005:drier");
        }
        step.state = heal_state::UnderWay;
        // Holds the sprite past the erase, which drops the list's own reference.
        const Ref<ZQSprite> dried = *droplet;
        m_droplets.erase(droplet);
        // Stops updatePoint from moving it with its bone, so that the fall computed from its
        // present position holds. It is hidden at the end, not removed, because m_dropletRiders
        // still refers to it.
        dried->setUserTag(kDone);
        dried->runAction(
            sequence(rotateTo(0.5f, 45), moveTo(0.5f, dried->getPosition() + Vec2{-80, -100}), fadeOut(0.5f), hide()));
        --step.count;
        if (step.count <= 0) {
            lockTool(Kind::Drier, true);
            step.state = heal_state::Done;
            endToolUse(drier, nullptr);
        }
    }
    // Drying lasts only as long as one move; a finished step stays done.
    if (step.state != heal_state::Done)
        step.state = heal_state::NotBegun;
}

void P005_Heal::airDryingEnd(ZQSprite* droplet)
{
    MedicalRecord& step = record(Kind::Drier);
    --step.count;
    droplet->removeFromParent();
    if (step.count > 0)
        return;
    step.state = heal_state::Done;
    endToolUse(tool(Kind::Drier), nullptr);
}

void P005_Heal::changeWater()
{
    auto* water = m_sceneJson->tryFind<ZQSprite>("bg_0");
    if (!water)
        return;
    // The user tag tells which picture comes next: 0 leads to suffix 1 and tag 1, and then back.
    const bool isFirst = water->getUserTag() == 0;
    water->loadSpriteTextureAddSuffix("_", isFirst ? "1" : "0");
    water->setUserTag(isFirst ? 1 : 0);
}
