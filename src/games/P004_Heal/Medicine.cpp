/*
 * Thaws the frostbite spots while the tool is rubbed over them. A spot and its glow share one
 * index in two lists, so they must be removed together. Each healed spot takes one unit off the
 * record, and the last one ends the step.
 */
#include "engine/actions/Actions.h"
#include "games/P004_Heal/P004_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kReach = 20;
// A spot at 255 needs 25 steps: the 24th leaves 15, still above kHealedAt, and the 25th leaves 5.
constexpr int kFadePerStep = 10;
constexpr int kHealedAt = 14; ///< A spot this faint is healed.
constexpr std::int64_t kRubSoundMillis = 500;
constexpr Vec2 kFromMiddle{-25, 35};

} // namespace

// Each rub step thaws every spot under the sponge a little; a thawed spot leaves its warm glow for a moment.
void P004_Heal::onApplyMedicine(ZQSprite* tool)
{
    MedicalRecord& record = recordOf(tool);
    if (record.count == 0) {
        record.state = heal_state::Done;
        return;
    }
    const Rect box = tool->getBoundingBox();
    const Vec2 rub = box.center() + kFromMiddle;
    for (int index = 0; index < m_frostbites.size();) {
        ZQSprite* spot = m_frostbites.at(index);
        ZQSprite* pair = m_frostbitePairs.at(index);
        if (!isOneCollideWithOne(rub, spot, true, kReach, kReach)) {
            ++index;
            continue;
        }
        stopTipArrow();
        record.state = heal_state::UnderWay;
        // Held at 0, because a negative value would wrap round to nearly opaque in the eight-bit
        // cast.
        const int opacity = std::max(spot->getOpacity() - kFadePerStep, 0);
        spot->setOpacity(static_cast<std::uint8_t>(opacity));
        pair->setOpacity(static_cast<std::uint8_t>(255 - opacity));
        if (ZQUtils::millisecond() - m_lastActionMillis > kRubSoundMillis) {
            Common::sound.play("P004:eraclean_1", 0, 0, false);
            m_lastActionMillis = ZQUtils::millisecond();
        }
        if (opacity > kHealedAt) {
            ++index;
            continue;
        }
        --record.count;
        m_frostbites.remove(spot);
        m_frostbitePairs.remove(pair);
        pair->runAction(sequence(delay(2), fadeOut(0.3f), removeSelf()));
        addParticleEffect("particles/magic.plist", rub);
        // Leaves before the reset below, which would undo the Done state that endStep sets.
        if (record.count == 0)
            return endStep(tool);
        break;
    }
    // The release handling sends a tool home only if its step is not under way.
    record.state = heal_state::NotBegun;
}
