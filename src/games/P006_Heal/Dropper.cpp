#include "games/P006_Heal/P006_Heal.h"

#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr Vec2 kAboveTumour{0, 130};

} // namespace

bool P006_Heal::moveDropper()
{
    if (recordOf(m_dropper).finished)
        return true;
    if (isUnderWay(m_dropper))
        return false;
    if (ZQSprite* tumour = m_tumours.firstTouching(m_dropperTip->getContentRectInWorld()))
        dripOn(tumour);
    return true;
}

void P006_Heal::dripOn(ZQSprite* tumour)
{
    m_hasDropperHit = true;
    recordOf(m_dropper).state = heal_state::UnderWay;
    TTip::sharedTip()->stop();
    setEnabled(false, true);
    m_dropper->stopAllActions();
    m_dropper->setPosition(tumour->getPosition() + kAboveTumour);
    closeMoveAble(m_dropper);

    m_tears = ParticleSystem::create("particles/tear.plist");
    if (m_tears) {
        m_tears->setDuration(1);
        m_tears->setSpeed(10);
        m_tears->setScale(1.5f);
        m_tears->setPosition({m_dropper->getContentSize().width / 2, -15});
        m_dropper->addChild(m_tears);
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

    LMedicalRecord& record = recordOf(m_dropper);
    record.state = heal_state::NotBegun;
    if (--record.count == 0) {
        letGo(m_dropper);
        finishTool(m_dropper);
    }
    letGo(m_dropper);
    setEnabled(true, true);
}

void P006_Heal::releaseDropper()
{
    openMoveAble(m_dropper);
    if (!isUnderWay(m_dropper))
        restoreMyToolStatus(m_dropper);
    if (!m_hasDropperHit) {
        Common::sound.play("general:sfx_04");
        Common::sound.play("general:sfx_04");
    }
    if (recordOf(m_dropper).finished)
        closeMoveAble(m_dropper);
}
