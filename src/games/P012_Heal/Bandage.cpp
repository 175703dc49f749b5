#include "engine/actions/Actions.h"
#include "games/P012_Heal/P012_Heal.h"
#include "services/Common.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr float kStripWait = 0.5f;
constexpr float kBandagedScale = 0.8f;
constexpr int kLastWrap = 4;

} // namespace

// Laid on the iced lump, the bandage opens the close-up of her head, where its end is swiped round the lump.
void P012_Heal::onBandaging(ZQSprite* tool)
{
    MedicalRecord& record = recordOf(tool);
    if (record.state == heal_state::UnderWay || !m_lump->isVisible())
        return;
    if (!takeToTheLump(tool))
        return;
    tool->runAction(scaleTo(kShrinkSeconds, 0));
    m_fascia->runAction(sequence(delay(kStripWait), show()));
    setToolsEnabled(false, "");
    m_headCloseUp.show(*this);
    record.state = heal_state::UnderWay;
    m_lump->setVisible(false);
}

void P012_Heal::fasciaOnTouchAble(ZQSprite* /*strip*/, const Touch& /*touch*/)
{
    findMedicalRecord(kBandaging);
}

// Each swipe across the lump is one wrap: right, left and right again; the move after the third ends the step.
void P012_Heal::fasciaOnMoving(ZQSprite* strip, ZQTouchEvent& event)
{
    MedicalRecord& record = *m_steps.record(kBandaging);
    if (record.finished)
        return;
    const float touchX = event.touch.location.x;
    const float lumpX = m_headLump->getPosition().x;
    if (touchX < lumpX - kStripSwing)
        strip->setPositionX(lumpX - kStripSwing);
    else if (touchX > lumpX + kStripSwing)
        strip->setPositionX(lumpX + kStripSwing);

    int& wraps = record.flag;
    if (wraps == kLastWrap) {
        strip->moveAble = false;
        m_headCloseUp.close();
        --record.count;
        record.state = heal_state::Done;
        ZQSprite* bandage = getToolByName(kBandaging);
        endTool(bandage);
        setToolsEnabled(true, "");
        m_lumpOk->setVisible(true);
        m_lumpOk->setScale(kBandagedScale);
        Common::sound.stop("P003:bandage");
        return;
    }
    const Rect stripBox = strip->getContentRectInWorld();
    const float lumpMiddle = m_headLump->getContentRectInWorld().center().x;
    const bool isAcross = wraps % 2 == 1 ? stripBox.x > lumpMiddle : stripBox.right() < lumpMiddle;
    if (!isAcross)
        return;
    if (wraps == 1) {
        m_headCloseUp.layout()->find("lump_0")->setVisible(false);
        m_headLump->setVisible(true);
    }
    Common::sound.play("P003:bandage");
    m_headLump->loadSpriteTexture(fmt::format("game/P012/fascia_{}.png", wraps + 1));
    ++wraps;
}

// The wraps made so far stay on her head for the next time.
void P012_Heal::leaveHead()
{
    MedicalRecord& record = *m_steps.record(kBandaging);
    if (record.finished || record.state != heal_state::UnderWay || !m_headCloseUp.isOpen())
        return;
    m_headCloseUp.close();
    record.state = heal_state::NotBegun;
    m_lump->setVisible(true);
    ZQSprite* bandage = getToolByName(kBandaging);
    bandage->stopAllActions();
    bandage->restoreSavedScale(kShrinkSeconds);
    lockTool(bandage, false);
    m_toolbox.sendHome(toolFor(bandage));
    setToolsEnabled(true, "");
}
