/*
 * Plays the ice pack's treatment of the lump as one timed sequence. The drag starts it, the
 * UnderWay state keeps further drags and the release from disturbing it, and reduceLumpEnd closes
 * it and hands the tools back.
 */
#include "engine/actions/Actions.h"
#include "games/P012_Heal/P012_Heal.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr Vec2 kOnTheLump{0, 20};
constexpr Vec2 kSinking{0, -30};
constexpr float kPressedFlat = 0.8f;

} // namespace

bool P012_Heal::takeToTheLump(ZQSprite* tool)
{
    const Rect reach = Rect::around(tool->getContentRectInWorld().center(), {2 * kLumpReach, 2 * kLumpReach});
    if (!m_lump->getContentRectInWorld().intersects(reach))
        return false;
    stopTipArrow();
    lockTool(tool, true);
    return true;
}

// Laid on the lump, the ice pack sinks a little and flattens while the lump goes down.
void P012_Heal::onReducingLump(ZQSprite* tool)
{
    MedicalRecord& record = recordOf(tool);
    if (record.state == heal_state::UnderWay)
        return;
    if (!takeToTheLump(tool))
        return;
    tool->stopAllActions();
    // With the lump at y 600 the pack is placed at 620, waits half a second, sinks to 590 in two
    // seconds and rests one more, so the end comes after 3.5 seconds.
    tool->runAction(sequence(place(m_lump->getPosition() + kOnTheLump), delay(0.5f),
                             spawn(moveBy(2, kSinking), scaleTo(2, 1, kPressedFlat)), delay(1),
                             call([this, tool] { reduceLumpEnd(tool); })));
    Common::sound.play("P003:ice");
    setToolsEnabled(false, "");
    record.state = heal_state::UnderWay;
}

void P012_Heal::reduceLumpEnd(ZQSprite* tool)
{
    MedicalRecord& record = recordOf(tool);
    --record.count;
    // The state must leave UnderWay before endTool, or the release handling would not send the
    // pack home.
    record.state = record.count > 0 ? heal_state::NotBegun : heal_state::Done;
    m_lump->loadSpriteTextureAddSuffix("_", "1");
    m_lump->setPosition(m_lumpOk->getPosition());
    m_lump->setScaleX(m_lumpOk->getScaleX());
    m_lump->setScaleY(m_lumpOk->getScaleY());
    // initTools kept the bandage from shaking as a hint; now its turn has come.
    setToolSpriteShakeEnableTrue(kBandaging);
    endTool(tool);
    setToolsEnabled(true, "");
    Common::sound.stop("P003:ice");
}
