#include "games/P006_Heal/P006_Heal.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"

using namespace engine;

bool P006_Heal::moveRattrap()
{
    if (recordOf(m_rattrap).finished)
        return true;
    if (!m_isMouseHeld) {
        if (!m_lastMouse || !isOneCollideWithOne(m_rattrap->getWorldPosition(), m_lastMouse))
            return true;
        catchMouse();
        return false;
    }
    if (!isOneCollideWithOne(m_mouseDish.sprite(), m_catchArea))
        return true;
    deliverMouse();
    return false;
}

void P006_Heal::catchMouse()
{
    Common::sound.play("P006:rat");
    enableToolsBut(m_rattrap, false);
    m_isMouseHeld = true;
    m_rattrap->setOpacity2(0);
    m_mouseClip->setVisible(true);
    m_lastMouse->setVisible(false);
    recordOf(m_rattrap).state = heal_state::UnderWay;
    unschedule(&P006_Heal::randomNumberFunc);
    m_mouseDish.slideIn(0.3f);
    Common::sound.play("general:sfx_02_1");
}

void P006_Heal::deliverMouse()
{
    Common::sound.play("general:tray");
    dropInto(m_mouseDish.sprite(), m_mouseInDish, topLeftOf(m_rattrap));
    m_mouseDish.slideOut(0.3f, 1, [] { Common::sound.play("general:sfx_02_2"); });
    m_mouseClip->setVisible(false);
    m_rattrap->setOpacity2(255);
    enableToolsBut(m_rattrap, true);
    letGo(m_rattrap);
    finishTool(m_rattrap, 1);
}

// A trap with a mouse stays where it is let go.
void P006_Heal::releaseRattrap()
{
    if (!m_isMouseHeld) {
        letGo(m_rattrap);
        m_rattrap->loadSpriteTextureRemoveSuffix("_");
    }
    if (isUnderWay(m_rattrap)) {
        m_rattrap->setZOrder(kHeldZOrder);
        recordOf(m_rattrap).state = heal_state::NotBegun;
        Common::sound.play("general:sfx_02_2");
    }
    m_lastMouse = nullptr;
}
