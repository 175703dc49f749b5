/*
 * Catches a mouse in the rattrap and carries it to a dish. m_isMouseHeld splits the job: before
 * the catch moveRattrap tests the trap against m_lastMouse, after it the dish against m_catchArea.
 * A trap let go with its mouse keeps the flag, so the next drag goes on towards the dish.
 */
#include "games/P006_Heal/P006_Heal.h"

#include "engine/actions/Actions.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"

using namespace engine;

bool P006_Heal::moveRattrap()
{
    // Checked first because m_isMouseHeld stays true after the delivery.
    if (m_rattrap->record().finished)
        return true;
    if (!m_isMouseHeld) {
        if (!m_lastMouse || !isOneCollideWithOne(m_rattrap->sprite().getWorldPosition(), m_lastMouse))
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
    m_tools.setToolsEnabled(false, m_rattrap);
    m_isMouseHeld = true;
    // Opacity and not visibility: an invisible trap would hide its child m_mouseClip too.
    m_rattrap->sprite().setOpacity2(0);
    m_mouseClip->setVisible(true);
    m_lastMouse->setVisible(false);
    m_rattrap->record().state = heal_state::UnderWay;
    unschedule(&P006_Heal::randomNumberFunc);
    m_mouseDish.slideIn(0.3f);
    Common::sound.play("general:sfx_02_1");
}

void P006_Heal::deliverMouse()
{
    Common::sound.play("general:tray");
    m_mouseDish.receive(*m_mouseInDish, topLeftOf(*m_rattrap));
    m_mouseDish.slideOut(0.3f, 1, [] { Common::sound.play("general:sfx_02_2"); });
    m_mouseClip->setVisible(false);
    m_rattrap->sprite().setOpacity2(255);
    m_tools.setToolsEnabled(true, m_rattrap);
    sendHomeAloud(*m_rattrap);
    finishTool(*m_rattrap, 1);
}

// A trap with a mouse stays where it is let go.
void P006_Heal::releaseRattrap()
{
    if (!m_isMouseHeld) {
        sendHomeAloud(*m_rattrap);
        m_rattrap->sprite().loadSpriteTextureRemoveSuffix("_");
    }
    if (m_rattrap->isUnderWay()) {
        m_rattrap->sprite().setZOrder(kHeldZOrder);
        m_rattrap->record().state = heal_state::NotBegun;
        Common::sound.play("general:sfx_02_2");
    }
    // Without a held mouse, the next catch needs one that pops out after this.
    m_lastMouse = nullptr;
}
