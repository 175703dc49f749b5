/*
 * Scrubs the stripe stains away: each drag step fades those within reach, a stain that is gone is
 * counted and tagged, and with the last one the brush is locked and sent home.
 */
#include "core/content/StepNames.h"
#include "engine/actions/Actions.h"
#include "games/P010_Heal/P010_Heal.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr float kScrubDistance = 30;
constexpr int kFadeAStroke = 40;
constexpr int kGoneBelow = 29;

} // namespace

/// Each step of the brush over a stain fades it; six strokes take it away.
bool P010_Heal::moveBrush(Tool& brush)
{
    for (const Ref<ZQSprite>& blot : m_stripeBlots) {
        if (!blot->isVisible() || GetDistance(&brush.sprite(), blot.get()) >= kScrubDistance)
            continue;
        runAction(sequence(call([this] { stopHealGlove(); }),
                           call([this] { getHealPosAndBeginListen(steps::kBrushStripes); })));
        if (!Common::sound.isPlaying("P010:scrub_10"))
            Common::sound.play("P010:scrub_10");
        m_healState = HealZebraState::Scrubbing;
        // Held at 0 before the cast, where a negative value would wrap round to a nearly opaque
        // one.
        blot->setOpacity(static_cast<std::uint8_t>(std::max(0, blot->getOpacity() - kFadeAStroke)));
        // From 255 the opacity runs 215, 175, 135, 95, 55, 15, and 15 is the first at or below 29.
        if (blot->getOpacity() <= kGoneBelow) {
            blot->setVisible(false);
            // With this tag getHealPosAndBeginListen passes the stain over.
            blot->setUserTag(kTreatedTag);
            removeSpriteAndPlayParticleEffect(blot.get(), steps::kBrushStripes);
            ++m_brushedBlots;
        }
        if (m_brushedBlots == kBlots) {
            Common::sound.stop("P010:scrub_10");
            m_tools.lock(brush, true);
            m_tools.sendHome(brush);
            return true;
        }
    }
    return true;
}
