#include "games/P006_Heal/P006_Heal.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr const char* kEmptyPicture = "game/P006/tweezers.png";
constexpr const char* kHoldingPicture = "game/P006/tweezers_2.png";
constexpr int kEmptiedZOrder = 5;

} // namespace

bool P006_Heal::moveTweezers(Vec2 finger)
{
    if (recordOf(m_tweezers).finished)
        return true;
    if (!m_heldAnt) {
        if (ZQSprite* ant = m_ants.firstTouching(m_tweezersTip->getContentRectInWorld()))
            catchAnt(ant);
    }
    if (m_heldAnt && isOneCollideWithOne(m_tweezers, m_antInDish))
        dropAnt(finger);
    return !recordOf(m_tweezers).finished;
}

void P006_Heal::catchAnt(ZQSprite* ant)
{
    m_heldAnt = ant;
    m_antSkeletons[ant->getTag()]->setVisible(false);
    ant->setVisible(false);
    Common::sound.play("P006:tweezers_3");
    m_tweezers->loadSpriteTexture(kHoldingPicture);
    Common::sound.play("general:sfx_02_1");
    m_antDish.slideIn(0.3f, 0.3f);
    m_antInDish->setVisible(false);
    recordOf(m_tweezers).state = heal_state::UnderWay;
}

void P006_Heal::dropAnt(Vec2 finger)
{
    Common::sound.play("general:tray");
    m_wasAntDropped = true;
    m_tweezers->setPosition(finger);
    restoreMyToolStatus(m_tweezers);
    closeMoveAble(m_tweezers);
    setEnabled(true, true);

    dropInto(m_antDish.sprite(), m_antInDish, topLeftOf(m_tweezers), [] { Common::sound.play("general:sfx_04"); });
    m_antDish.slideOut(0.3f, 0.3f, [] { Common::sound.play("general:sfx_02_2"); });
    m_tweezers->loadSpriteTexture(kEmptyPicture);
    m_heldAnt->removeFromParent();
    m_ants.remove(std::exchange(m_heldAnt, nullptr));

    LMedicalRecord& record = recordOf(m_tweezers);
    record.state = heal_state::NotBegun;
    if (--record.count == 0) {
        letGo(m_tweezers);
        finishTool(m_tweezers, 1);
    }
}

void P006_Heal::releaseTweezers()
{
    if (!recordOf(m_tweezers).finished) {
        openMoveAble(m_tweezers);
        restoreMyToolStatus(m_tweezers);
    }
    if (!m_wasAntDropped)
        Common::sound.play("general:sfx_04");
    if (const ZQSprite* ant = std::exchange(m_heldAnt, nullptr)) {
        m_tweezers->loadSpriteTexture(kEmptyPicture);
        m_antSkeletons[ant->getTag()]->setVisible(true);
        m_tweezers->setZOrder(kEmptiedZOrder);
        recordOf(m_tweezers).state = heal_state::NotBegun;
        Common::sound.play("general:sfx_02_2");
        m_antDish.slideOut(0.3f);
    }
}
