/*
 * Each drag event counts one stroke on the feather under the comb's middle, and the feather's
 * stroke counter also tells updatePoint which way to seat it.
 */
#include "games/P012_Heal/P012_Heal.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kLastBlueFeather = 13;

} // namespace

// A ruffled feather lies flat after two strokes of the comb, and shakes out its dust.
void P012_Heal::onPreening(ZQSprite* tool)
{
    const Vec2 teeth = tool->getContentRectInWorld().center();
    ZQSprite* feather = m_feathers.firstWhere(
        [&](ZQSprite& each) { return each.isVisible() && each.getContentRectInWorld().contains(teeth); });
    if (!feather)
        return;
    stopTipArrow();
    // The counter starts at 2: the first hit leaves 1 and returns, the second leaves 0, which
    // turns the feather flat on the next update.
    const int strokes = Common::getUserDataAsInt(feather) - 1;
    Common::setUserDataAsInt(feather, strokes);
    if (strokes > 0)
        return;
    // Feathers 0 to 13 shed one dust and 14 to 17 the other, the same split as the bones in
    // initRiders.
    const bool isYellow = Common::getUserData2AsInt(feather) > kLastBlueFeather;
    addParticleEffect(isYellow ? "particles/CaHui_Y.plist" : "particles/CaHui_B.plist", teeth);
    Common::sound.play("P012:comb");
    MedicalRecord& record = recordOf(tool);
    --record.count;
    m_feathers.remove(feather);
    if (record.count > 0)
        return;
    record.state = heal_state::Done;
    setToolsEnabled(true, "");
    lockTool(tool, true);
    endTool(tool);
}
