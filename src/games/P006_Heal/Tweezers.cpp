/*
 * Carries ants to the dish one at a time. moveTweezers catches the first ant the tip touches and
 * drops it once the tweezers reach the dish; releaseTweezers puts back an ant still held.
 * m_heldAnt is null while the tweezers are empty, and m_wasAntDropped, cleared at pick-up, tells
 * the release whether a drop took place.
 */
#include "games/P006_Heal/P006_Heal.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kEmptyPicture = "game/P006/tweezers.png";
constexpr int kEmptiedZOrder = 5;

} // namespace

bool P006_Heal::moveTweezers(Vec2 finger)
{
    if (m_tweezers->record().finished)
        return true;
    if (!m_heldAnt) {
        if (ZQSprite* ant = m_ants.firstTouching(m_tweezersTip->getContentRectInWorld()))
            catchAnt(ant);
    }
    // m_antInDish marks the drop spot as well as being the picture of the ant in the dish.
    if (m_heldAnt && isOneCollideWithOne(&m_tweezers->sprite(), m_antInDish))
        dropAnt(finger);
    return !m_tweezers->record().finished;
}

void P006_Heal::catchAnt(ZQSprite* ant)
{
    m_heldAnt = ant;
    // An ant's tag is the index of its skeleton.
    m_antSkeletons[ant->getTag()]->setVisible(false);
    ant->setVisible(false);
    Common::sound.play("P006:tweezers_3");
    m_tweezers->sprite().loadSpriteTexture(kTweezersWithAnt);
    Common::sound.play("general:sfx_02_1");
    m_antDish.slideIn(0.3f, 0.3f);
    m_antInDish->setVisible(false);
    m_tweezers->record().state = heal_state::UnderWay;
}

void P006_Heal::dropAnt(Vec2 finger)
{
    Common::sound.play("general:tray");
    m_wasAntDropped = true;
    m_tweezers->sprite().setPosition(finger);
    // The other tools may be taken meanwhile.
    m_tools.sendHome(*m_tweezers, Toolbox::kFlightSeconds, true);
    m_tools.lock(*m_tweezers, true);

    m_antDish.receive(*m_antInDish, topLeftOf(*m_tweezers), [] { Common::sound.play("general:sfx_04"); });
    m_antDish.slideOut(0.3f, 0.3f, [] { Common::sound.play("general:sfx_02_2"); });
    m_tweezers->sprite().loadSpriteTexture(kEmptyPicture);
    m_heldAnt->removeFromParent();
    // Cleared here, so that releaseTweezers finds no ant to put back.
    m_ants.remove(std::exchange(m_heldAnt, nullptr));

    MedicalRecord& record = m_tweezers->record();
    record.state = heal_state::NotBegun;
    if (--record.count == 0) {
        sendHomeAloud(*m_tweezers);
        finishTool(*m_tweezers, 1);
    }
}

void P006_Heal::releaseTweezers()
{
    // A finished tool is left as dropAnt put it: locked and on its way home.
    if (!m_tweezers->record().finished) {
        m_tools.lock(*m_tweezers, false);
        m_tools.sendHome(*m_tweezers);
    }
    // A drop plays this same sound when the dish receives the ant.
    if (!m_wasAntDropped)
        Common::sound.play("general:sfx_04");
    if (const ZQSprite* ant = std::exchange(m_heldAnt, nullptr)) {
        m_tweezers->sprite().loadSpriteTexture(kEmptyPicture);
        m_antSkeletons[ant->getTag()]->setVisible(true);
        m_tweezers->sprite().setZOrder(kEmptiedZOrder);
        m_tweezers->record().state = heal_state::NotBegun;
        Common::sound.play("general:sfx_02_2");
        m_antDish.slideOut(0.3f);
    }
}
