/*
 * Drives the spray while it is dragged. toolOnMoving calls onSterilizing until the step is
 * finished; it takes bacteria off the list and the count, starts a puff when none is running, and
 * goes to endStep once the count is zero. Each puff books a delayed call of changeVermifuge, which
 * stops it again.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P004_Heal/P004_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr std::int64_t kLingerMillis = 600; ///< After the last puff, before a spray that has nothing left to do stops.
constexpr float kReach = 20;
constexpr float kPuffSeconds = 0.5f;

} // namespace

// The spray works only in the lamp's light, and kills the first bacterium under its nozzle at each step.
void P004_Heal::onSterilizing(ZQSprite* tool)
{
    if (!m_bacteriaLayer->isVisible())
        return;
    MedicalRecord& record = recordOf(tool);
    if (record.count == 0) {
        // Measured from the start of the last puff: a puff of 500 ms is over 100 ms before the
        // step can end.
        if (ZQUtils::millisecond() - m_lastActionMillis > kLingerMillis) {
            m_lastActionMillis = ZQUtils::millisecond();
            // The return matters: the last line would turn the Done set by endStep back into
            // NotBegun.
            endStep(tool);
            return;
        }
    } else {
        const Rect box = tool->getBoundingBox();
        // With the box's left edge at 300 and its top at 400 the nozzle is at (280, 400).
        const Vec2 nozzle{box.x - kReach, box.top()};
        ZQSprite* hit = m_bacteria.firstWhere(
            [nozzle](ZQSprite& each) { return isOneCollideWithOne(nozzle, &each, true, kReach, kReach); });
        if (hit) {
            stopTipArrow();
            if (m_spray && !m_spray->isActive()) {
                m_lastActionMillis = ZQUtils::millisecond();
                m_spray->restart();
                tool->loadSpriteTextureAddSuffix("_", "1");
                Common::setUserData2AsInt(tool, 1);
                tool->runAction(sequence(delay(kPuffSeconds), call([this] { changeVermifuge(); })));
                Common::sound.play("general:atomizing");
            }
            --record.count;
            record.state = heal_state::UnderWay;
            m_bacteria.remove(hit);
            hit->removeFromParent();
        }
    }
    record.state = heal_state::NotBegun;
}

void P004_Heal::changeVermifuge()
{
    ZQSprite* tool = toolOf(kSterilizing);
    if (Common::getUserData2AsInt(tool) == 1) {
        tool->loadSpriteTextureAddSuffix("_", "2");
        Common::setUserData2AsInt(tool, 2);
    } else if (Common::getUserData2AsInt(tool) == 2) {
        tool->loadSpriteTextureAddSuffix("_", "1");
        Common::setUserData2AsInt(tool, 1);
    }
    // The tool may have been let go within the half second, and m_spray is null then.
    if (m_spray)
        m_spray->stop();
    Common::sound.stop("general:atomizing");
}
