/*
 * Runs the electric brush, which wears pieces of tartar off the teeth. Starting it shows the
 * skeleton and hangs a repeating check on the brush sprite; each check weakens the pieces that the
 * brush head touches and drops the worn ones from `m_tartar`. When that group is empty the brush
 * is switched off, sent home and finished. Letting go earlier switches it off too, but the
 * strength left in each piece is kept for the next start.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kBrushHeadTag = 101;
constexpr float kSecondsBetweenChecks = 0.1f;

// A piece of tartar keeps its strength in its user data, and shows it as its opacity.
constexpr int kFullStrength = 255;
// Three checks, about 0.3 seconds of contact, take a piece from 255 to 231.
constexpr int kWearPerCheck = 8;

} // namespace

void P001_Heal::initElectricBrush(LayoutParts& parts)
{
    m_brushHead = parts.child(&m_electricBrush->sprite(), kBrushHeadTag);
    inittoothtartar(parts);
    m_brushSkeleton = parts.made(ZQSkeletonAnimation::createWithFile("game/skeleton/toothbrushb/toothbrushb.json",
                                                                     "game/skeleton/toothbrushb/toothbrushb.atlas"));
    if (!m_brushSkeleton)
        return;
    m_brushSkeleton->setPosition({m_electricBrush->sprite().getContentSize().width / 2 + 30, 0});
    m_electricBrush->sprite().addChild(m_brushSkeleton);
    m_electricBrush->sprite().setOpacity(1);
}

void P001_Heal::inittoothtartar(LayoutParts& parts)
{
    m_tartar = parts.endingWith("tartar");
    for (ZQSprite* tartar : m_tartar.all())
        Common::setUserDataAsInt(tartar, kFullStrength);

    m_toothParticles = parts.made(ParticleSystem::create("particles/tooth.plist"));
    if (!m_toothParticles)
        return;
    m_toothParticles->setSpace(ParticleSystem::Space::Emitter);
    m_toothParticles->setPosition({0, m_electricBrush->sprite().getContentSize().height - 5});
    m_toothParticles->setVisible(false);
    m_electricBrush->sprite().addChild(m_toothParticles, 1000);
}

void P001_Heal::startElectricBrush()
{
    m_brushSkeleton->setVisible(true);
    m_brushSkeleton->playAnimation("aniIdle01", true);
    // The check is an action of the brush sprite, not a schedule of the layer, so it lasts only as
    // long as that sprite's actions run.
    m_electricBrush->sprite().runAction(forever(after(kSecondsBetweenChecks, [this] { toothTimeCheck(); })));
    Common::sound.play("P001:toothbrush_1_1");
    pointAtMiddleOf(m_tartar.lastVisible());
}

void P001_Heal::toothTimeCheck()
{
    // Hidden first and shown again on contact, so the particles tell whether this very check
    // touched a piece.
    m_toothParticles->setVisible(false);
    for (ZQSprite* tartar : m_tartar.all()) {
        if (!isOneCollideWithOne(m_brushHead, tartar))
            continue;
        stopPointing();
        m_toothParticles->setVisible(true);
        // A worn piece leaves the group while it is still fading, so later checks pass it by and
        // an empty group means that the work is done.
        if (scrub(*tartar))
            m_tartar.remove(tartar);
    }
    if (!m_tartar.empty())
        return;

    switchElectricBrushOff();
    m_electricBrush->sprite().loadSpriteTextureRemoveSuffix("_");
    m_tools.sendHome(*m_electricBrush, 0.2f);
    finishTool(*m_electricBrush, 0.2f);
}

// True when the piece is gone.
bool P001_Heal::scrub(ZQSprite& tartar)
{
    // The clamp matters for the cast below: from 7 the wear would give -1, which as an 8-bit
    // opacity is 255, a fully opaque piece.
    const int strength = std::max(Common::getUserDataAsInt(&tartar) - kWearPerCheck, 0);
    Common::setUserDataAsInt(&tartar, strength);
    tartar.setOpacity(static_cast<std::uint8_t>(strength));
    if (strength > kTartarGoneOpacity)
        return false;
    tartar.runAction(fadeTo(0.5f, 0));
    showFinishParticleEffect(tartar.getPosition());
    return true;
}

// Its checks end as it is sent home.
void P001_Heal::switchElectricBrushOff()
{
    m_brushSkeleton->setVisible(false);
    m_toothParticles->setVisible(false);
    // Undoes the opacity of 1 given in `initElectricBrush`, now that the skeleton no longer stands
    // in for the picture.
    m_electricBrush->sprite().setOpacity(255);
    Common::sound.stop("P001:toothbrush_1_1");
}

void P001_Heal::releaseElectricBrush()
{
    switchElectricBrushOff();
    // A finished brush was already sent home by `toothTimeCheck`.
    if (!m_electricBrush->record().finished)
        m_tools.sendHome(*m_electricBrush);
    resetToolSpriteGuide();
}
