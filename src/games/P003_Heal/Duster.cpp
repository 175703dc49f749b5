/*
 * Fades the blots under the moving duster and removes each once it is almost clear, counting down
 * the duster's record until the step is finished.
 */
#include "engine/actions/Actions.h"
#include "games/P003_Heal/P003_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kBlots = 4;
/// The feathers rub above the hand.
constexpr Vec2 kFeathers{0, 80};
constexpr float kFeatherHalfSize = 25;
constexpr std::int64_t kScrubMillis = 499;
constexpr int kFadePerStep = 2;
constexpr int kGoneOpacity = 14;

} // namespace

void P003_Heal::initBlots()
{
    m_blots = numberedWhileThere("blot", kBlots);
}

void P003_Heal::moveDuster(ZQSprite* duster)
{
    MedicalRecord& record = *recordOf(duster);
    if (record.finished)
        return;
    const Vec2 feathers = duster->getPosition() + kFeathers;
    for (const Ref<ZQSprite>& blot : m_blots.all()) {
        if (!isOneCollideWithOne(feathers, blot.get(), true, kFeatherHalfSize, kFeatherHalfSize))
            continue;
        stopTipArrow();
        // Limits only the sound and the dust, to one burst in about half a second; the fading
        // below happens on every move.
        if (ZQUtils::millisecond() - m_lastActionMillis > kScrubMillis) {
            m_lastActionMillis = ZQUtils::millisecond();
            Common::sound.play("P002:scrub");
            addParticleEffect("particles/CaHui.plist", feathers, m_sceneJson);
        }
        record.state = heal_state::UnderWay;
        // A blot starting at 255 goes after 121 moves, when it reaches 13. The clamp below keeps a
        // negative value from wrapping round in the unsigned byte.
        const int opacity = blot->getOpacity() - kFadePerStep;
        blot->setOpacity(static_cast<std::uint8_t>(std::max(opacity, 0)));
        // Returns at once because removeBlot changes the list that this loop is walking.
        if (opacity <= kGoneOpacity)
            return removeBlot(blot.get());
    }
}

void P003_Heal::removeBlot(ZQSprite* blot)
{
    addParticleEffect("particles/magic.plist", blot->getPosition(), m_sceneJson);
    m_blots.remove(blot);
    blot->removeAllChildren();
    ZQSprite* duster = tool(Kind::Duster);
    MedicalRecord& record = *recordOf(duster);
    if (--record.count < 1) {
        finishStep(Kind::Duster);
        letGo(duster);
    } else {
        record.state = heal_state::NotBegun;
    }
}
