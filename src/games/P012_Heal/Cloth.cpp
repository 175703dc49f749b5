/*
 * Drags of the cloth fade the blots around its working point, and the last one wiped off closes
 * the step through the shared release handling.
 */
#include "games/P012_Heal/P012_Heal.h"
#include "games/common/Rubbing.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr std::int64_t kRubSoundMillis = 800;

} // namespace

// Each move of the cloth fades every blot it meets a little; a blot faded far enough is wiped off.
void P012_Heal::onCleaningBlots(ZQSprite* tool)
{
    const Vec2 reach = tool->getContentRectInWorld().center() + kClothReach;
    const Rect area = Rect::around(reach, {2 * kClothArea, 2 * kClothArea});
    MedicalRecord& record = recordOf(tool);
    for (const Ref<ZQSprite>& blot : m_blots.all()) {
        if (!blot->getContentRectInWorld().intersects(area))
            continue;
        stopTipArrow();
        const bool isClean = fadeByRubbing(*blot, kRubStroke, kCleanOpacity);
        // Move events come in quick succession, so the sound and the dust wait until more than 800
        // ms have passed since the last time.
        if (ZQUtils::millisecond() - m_lastActionMillis > kRubSoundMillis) {
            m_lastActionMillis = ZQUtils::millisecond();
            Common::sound.play("P012:rub");
            addParticleEffect("particles/CaHui.plist", reach);
        }
        if (!isClean)
            continue;
        addParticleEffect("particles/magic.plist", blot->getPosition());
        m_blots.remove(blot.get());
        blot->removeAllChildren();
        --record.count;
        // The count runs 4, 3, 2, 1, 0; at 0 endTool finishes the step while the finger may still
        // be down.
        if (record.count == 0) {
            record.state = heal_state::Done;
            lockTool(tool, true);
            endTool(tool);
        }
        return;
    }
}
