#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P002_Heal/P002_Heal.h"

using namespace engine;

// The mud comes off only while the finger stays on the elephant: it loses a step of opacity in every frame of the
// shower, and keeps what it lost between presses. The elephant's shower is paced by his animations.

namespace {

constexpr int kMudPuddleTag = 101;
constexpr int kWashedBelow = 25;

} // namespace

void P002_Heal::elephantOnTouch()
{
    if (m_pMud2)
        m_shower.press([this] { sharking(); });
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
    unschedule(&P002_Heal::tick);
    m_shower.release();
    if (m_pMud2) {
        sprite("mud")->stopAllActions();
        m_pMud2->stopAllActions();
        if (Node* tear = sprite("mud")->getChildByTag(kTearTag))
            if (auto* particles = dynamic_cast<ParticleSystem*>(tear))
                particles->stop();
    }
}
