/*
 * Scoops wax out piece by piece as the tool moves: the piece under the tool shrinks, leaves list
 * and count when small enough, and the last one ends the step.
 */
#include "games/P004_Heal/P004_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr float kReach = 5;
constexpr std::int64_t kBetweenScoops = 1000;
constexpr float kGoneBelow = 0.25f;

} // namespace

// Each scoop halves a piece, at most once a second; a piece a quarter of its size is out.
void P004_Heal::onRemoveWax(ZQSprite* tool)
{
    MedicalRecord& record = recordOf(tool);
    if (record.count == 0)
        record.state = heal_state::Done;
    const Rect box = tool->getBoundingBox();
    const Vec2 scoop{box.x + 20, box.top() - 20};
    for (ZQSprite* piece : m_wax.all()) {
        if (!isOneCollideWithOne(scoop, piece, true, kReach, kReach) ||
            ZQUtils::millisecond() - m_lastActionMillis <= kBetweenScoops)
            continue;
        stopTipArrow();
        Common::sound.play("P004:earclean");
        record.state = heal_state::UnderWay;
        addParticleEffect("particles/wax.plist", piece->getWorldPosition());
        piece->setScale(piece->getScale() / 2);
        // From scale 1 a piece goes to 0.5, 0.25 and 0.125, and is out at the third scoop, as 0.25
        // is not below the limit.
        if (piece->getScale() * 100 < kGoneBelow * 100) {
            --record.count;
            piece->setVisible(false);
            m_wax.remove(piece);
            addParticleEffect("particles/magic.plist", scoop);
            // Returns before the last line, which would overwrite the Done that endStep has set.
            if (record.count == 0)
                return endStep(tool);
            break;
        }
        m_lastActionMillis = ZQUtils::millisecond();
    }
    record.state = heal_state::NotBegun;
}
