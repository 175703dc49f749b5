/*
 * Dissolves tumours under the dropper's tip. During a drag moveDropper looks for a tumour touching
 * the tip, and dripOn then holds the dropper above it, with the tools out of play, while tears
 * fall and the tumour shrinks. removeTumor follows 3.2 s later (1.2 s of waiting, 2 s of
 * shrinking), counts the tumour and sends the dropper home.
 */
#include "games/P006_Heal/P006_Heal.h"
#include "games/common/Pointing.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr Vec2 kAboveTumour{0, 130};

} // namespace

void P006_Heal::pickUpDropper()
{
    m_hasDropperHit = false;
    pointAt(m_tumours.random());
}

bool P006_Heal::moveDropper()
{
    if (m_dropper->record().finished)
        return true;
    // While it drips the dropper stays above its tumour, and no second one can be hit.
    if (m_dropper->isUnderWay())
        return false;
    if (ZQSprite* tumour = m_tumours.firstTouching(m_dropperTip->getContentRectInWorld()))
        dripOn(tumour);
    return true;
}

void P006_Heal::dripOn(ZQSprite* tumour)
{
    m_hasDropperHit = true;
    m_dropper->record().state = heal_state::UnderWay;
    stopPointing();
    m_tools.setToolsEnabled(false);
    m_dropper->sprite().stopAllActions();
    m_dropper->sprite().setPosition(tumour->getPosition() + kAboveTumour);
    m_tools.lock(*m_dropper, true);

    m_tears = ParticleSystem::create("particles/tear.plist");
    // If the particles cannot be created the tumour still shrinks, since nothing waits for the
    // tears.
    if (m_tears) {
        m_tears->setDuration(1);
        m_tears->setSpeed(10);
        m_tears->setScale(1.5f);
        m_tears->setPosition({m_dropper->sprite().getContentSize().width / 2, -15});
        m_dropper->sprite().addChild(m_tears);
    }
    tumour->runAction(sequence(after(1.2f, [] { Common::sound.play("P005:eyewash"); }), scaleTo(2, 0),
                               call([this, tumour] { removeTumor(tumour); })));
}

void P006_Heal::removeTumor(ZQSprite* tumour)
{
    if (m_tears)
        m_tears->stop();
    tumour->removeFromParent();
    m_tumours.remove(tumour);

    MedicalRecord& record = m_dropper->record();
    record.state = heal_state::NotBegun;
    // The rest of the page is in play again at once, and the dropper too.
    if (--record.count == 0) {
        sendHomeAloud(*m_dropper, true);
        finishTool(*m_dropper);
    }
    sendHomeAloud(*m_dropper, true);
    m_tools.setToolsEnabled(true);
}

void P006_Heal::releaseDropper()
{
    m_tools.lock(*m_dropper, false);
    if (!m_dropper->isUnderWay())
        m_tools.sendHome(*m_dropper);
    if (!m_hasDropperHit) {
        Common::sound.play("general:sfx_04");
        Common::sound.play("general:sfx_04");
    }
    // The unlocking above is done at any release, so a finished dropper has to be locked again.
    if (m_dropper->record().finished)
        m_tools.lock(*m_dropper, true);
}
