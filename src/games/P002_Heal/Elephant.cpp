#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P002_Heal/P002_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

// The mud comes off only while the finger stays on the elephant: it loses a step of opacity in every frame of the
// shower, and keeps what it lost between presses.

namespace {

constexpr int kMudPuddleTag = 101;
constexpr int kWashedBelow = 25;
constexpr std::int64_t kMillisecondsBetweenSplashes = 299;

} // namespace

void P002_Heal::elephantOnTouch()
{
    if (!m_pMud2)
        return;
    m_bElephantReleased = false;
    if (m_pElephant->getPlayingAnimationName(0) == "aniWater01")
        return;
    m_pElephant->stopAllActions();
    m_pElephant->clearAllAnimation();
    m_pElephant->playAnimation("aniWater01", false);
    m_pElephant->setOnSkeletonCompleted(this, &P002_Heal::onAnimationCompleted);
}

void P002_Heal::onElephantCompleted(int track)
{
    const std::string name = m_pElephant->getAnimationName(track);
    if (name == "aniWater01" && !m_bElephantReleased) {
        m_pElephant->playAnimation("aniWater02", true);
        m_pShower->restart();
        Common::sound.play("P002:shower");
        sharking();
    } else if (name == "aniWater01") {
        Common::sound.stop("P002:shower");
        m_pElephant->playAnimation("aniWater03", false);
        m_pElephant->setOnSkeletonCompleted(this, &P002_Heal::onAnimationCompleted);
        if (ZQUtils::millisecond() - m_nEffectTime > kMillisecondsBetweenSplashes) {
            m_nEffectTime = ZQUtils::millisecond();
            m_pShower->restart();
            Common::sound.play("P002:shower");
            m_pShower->runAction(sequence({delay(0.1f), call([this] {
                                               m_pShower->stop();
                                               Common::sound.stop("P002:shower");
                                           })}));
        }
    } else if (name == "aniWater03") {
        m_pElephant->playAnimation("aniIdle", true);
    }
}

void P002_Heal::sharking()
{
    if (!m_pMud2)
        return;
    m_pTear->restart();
    schedule(&P002_Heal::tick);
    sprite("mud")->runAction(sequence({delay(0.3f), scaleTo(2.8f, 0)}));
}

void P002_Heal::tick()
{
    ZQSprite* mud = sprite("mud");
    const int opacity = mud->getOpacity() - 1;
    if (m_pMud2) {
        mud->setOpacity(static_cast<std::uint8_t>(std::max(opacity, 0)));
        m_pMud2->setOpacity(static_cast<std::uint8_t>(std::max(opacity, 0)));
    }
    if (opacity >= kWashedBelow)
        return;
    m_pMud2 = nullptr;
    if (Node* puddle = mud->getChildByTag(kMudPuddleTag))
        puddle->setVisible(false);
    mud->runAction(fadeOut(0.2f));
    unschedule(&P002_Heal::tick);
    ZQLayer* dish = layer("dishLayer");
    dish->setIgnoreAnchorPointForPosition(false);
    dish->runActionMoveTo(0.2f, dish->getSavedPosition());
}

void P002_Heal::elephantTouchEnded()
{
    m_bElephantReleased = true;
    unschedule(&P002_Heal::tick);
    m_pShower->stop();
    const std::string name = m_pElephant->getAnimationName(0);
    if (name == "aniWater01") {
        m_pElephant->setOnSkeletonCompleted(this, &P002_Heal::onAnimationCompleted);
    } else if (name == "aniWater02") {
        Common::sound.stop("P002:shower");
        m_pElephant->playAnimation("aniWater03", false);
        m_pElephant->setOnSkeletonCompleted(this, &P002_Heal::onAnimationCompleted);
    }
    if (m_pMud2) {
        sprite("mud")->stopAllActions();
        m_pMud2->stopAllActions();
        if (Node* tear = sprite("mud")->getChildByTag(kTearTag))
            if (auto* particles = dynamic_cast<ParticleSystem*>(tear))
                particles->stop();
    }
}
