/*
 * Carries a tool through one use: picking it up aims the hint arrow, each move is passed to the
 * handler of that tool's step, and the release sends it home and finishes the step if nothing is
 * left to treat. The step's record steers this: UnderWay keeps a tool from being sent home, and a
 * count of 0 or less ends the step. Treatments that outlast the drag call endToolUse themselves,
 * without an event. The drier's particles are also made and dropped here, along with its pick-up
 * and release.
 */
#include "core/content/StepNames.h"
#include "core/nurse/AnimationObject.h"
#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P005_Heal/P005_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kHeldZOrder = 100;
constexpr float kTipScale = 0.5f;
constexpr float kSecondsHome = 0.3f;
/// More than any hint can need: a draw that keeps missing gives no hint rather than a loop without end.
constexpr int kMostDraws = 200;

// A null node counts as not shown, just like a hidden one.
bool isShown(const Node* node)
{
    return node && node->isVisible();
}

} // namespace

void P005_Heal::toolOnTouchAble(ZQSprite* tool, const Touch& touch)
{
    MedicalRecord* step = recordOf(tool);
    if (!step)
        return;
    // The kit has played the pick-up and stopped the idle hint.
    tool->setZOrder(kHeldZOrder);
    tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));
    // A tool whose step is UnderWay keeps its present picture; otherwise the suffix put on here is
    // taken off in onNotifyRestoreMyTool.
    if (step->state != heal_state::UnderWay)
        tool->loadSpriteTextureAddSuffix("_", "1");
    // Only the hint after a fish that was not stunned shakes the hammer; its way home is left alone.
    if (!record(Kind::Hammer).finished && isHammerHinting())
        stopHammerHint();
    TTip::sharedTip()->stop();
    aimTipArrow(kindOf(tool));
}

void P005_Heal::stopHammerHint()
{
    m_isHammerHinting = false;
    ZQSprite* hammer = tool(Kind::Hammer);
    // Stopped before the position is restored, as a running action could move the hammer away
    // again.
    hammer->stopAllActions();
    hammer->restoreSavedPosition();
}

// Prepares the picked-up tool, then points at a random target it can treat now. The preparation
// comes before the test for a finished step, so the drier gets its particles either way.
void P005_Heal::aimTipArrow(Kind kind)
{
    MedicalRecord& step = record(kind);
    if (kind == Kind::EyeDrops)
        m_isCloseUp = false;
    if (kind == Kind::Drier)
        makeDrierParticles();
    // A finished step has nothing left to point at.
    if (step.finished || step.count <= 0)
        return;
    ZQUtils::randomize();

    switch (kind) {
    case Kind::Hammer:
    case Kind::Clamp: {
        for (int draw = 0; draw < kMostDraws; ++draw) {
            const Entry& fish = m_fish[ZQUtils::randomInt(static_cast<int>(m_fish.size()))];
            // The hammer looks for a fish not yet stunned, the clamp for one not yet pulled out.
            // If neither fish fits, the draws run out and no arrow appears.
            if (kind == Kind::Hammer ? !fish.first : !fish.second)
                return pointTipArrowAt(fish.node->getWorldPosition(), kTipScale);
        }
        return;
    }
    case Kind::Tweezers: {
        if (step.state == heal_state::UnderWay)
            return;
        const int left = step.count;
        const bool first = isShown(m_fish[0].node);
        const bool second = isShown(m_fish[1].node);
        // Teeth 0 and 1 are held back while the fish of the same number is shown. With two teeth
        // left and both fish there, or one left and a fish there, the rest are taken to be those,
        // so no arrow is aimed.
        if ((left == 2 && first && second) || (left == 1 && (first || second)))
            return;
        for (int draw = 0; draw < kMostDraws; ++draw) {
            const int index = ZQUtils::randomInt(static_cast<int>(m_teeth.size()));
            ZQSprite* tooth = m_teeth[index];
            if (tooth->isVisible() && (index > 1 || !isShown(m_fish[index].node)))
                return pointTipArrowAt(tooth->getWorldPosition(), kTipScale);
        }
        return;
    }
    case Kind::Plaster: {
        // Plasters left stand for uncovered wounds, teeth left for wounds still blocked. With 6
        // and 4 some wound must be open, so the draw may go on long; with 4 and 4 perhaps none is,
        // and six draws are enough.
        const bool mayRunOut = step.count <= record(Kind::Tweezers).count;
        for (int draw = 0; draw < (mayRunOut ? 6 : kMostDraws); ++draw) {
            const int index = ZQUtils::randomInt(static_cast<int>(m_wounds.size()));
            if (m_wounds[index].node->isVisible() && !m_wounds[index].first)
                return pointTipArrowAt(m_wounds[index].node->getWorldPosition(), kTipScale);
        }
        return;
    }
    case Kind::EyeDrops:
        // An empty list has no valid index to draw, so it is tested first; the same goes for the
        // droplets below.
        if (!m_redEyes.empty()) {
            const ZQSprite* eye = m_redEyes[ZQUtils::randomInt(static_cast<int>(m_redEyes.size()))];
            pointTipArrowAt(eye->getWorldPosition() + Vec2{5, -60}, kTipScale);
        }
        return;
    case Kind::Drier:
        if (!m_droplets.empty())
            pointTipArrowAt(m_droplets[ZQUtils::randomInt(static_cast<int>(m_droplets.size()))]->getWorldPosition(),
                            kTipScale);
        return;
    }
}

void P005_Heal::toolOnMoving(ZQSprite* tool, ZQTouchEvent& event)
{
    MedicalRecord* step = recordOf(tool);
    if (!step)
        return;
    tool->setPosition(tool->locationInParent(event.touch));
    // The tool still follows the finger after its step is finished, but no longer treats anything.
    if (step->finished)
        return;
    switch (kindOf(tool)) {
    case Kind::Hammer:
        return onStunFish2();
    case Kind::Clamp:
        return onClampFish();
    case Kind::Tweezers:
        return onPullOutTooth();
    case Kind::Plaster:
        return onTreatingWound();
    case Kind::EyeDrops:
        // Moves arrive many times in a drag; once the time scale has left 1, the close-up is not
        // started again. The comparison is exact, so normal speed must be stored as exactly 1.
        if (m_monkeyTimeScale == 1.0f)
            startCloseUp();
        return onEyeDrops();
    case Kind::Drier:
        return onAirDrying();
    }
}

void P005_Heal::endToolUse(ZQSprite* tool, const ZQTouchEvent* /*event*/)
{
    MedicalRecord* step = recordOf(tool);
    if (!step)
        return;
    stopTipArrow();
    stopTipHand();
    ::Tool& each = kitTool(kindOf(tool));
    // A plaster tool released while the picker is open stays UnderWay and is skipped here;
    // woundplastOnClick or treatingWoundEnd calls again later with the state changed.
    if (step->state != heal_state::UnderWay)
        m_toolbox.sendHome(each, kSecondsHome);
    // The step counts once, and the tool is locked at once, for good; its tick waits until it is back in the tray.
    if (step->count <= 0 && !step->finished) {
        m_toolbox.lock(each, true);
        m_steps.finish(step->name);
    }
    // Runs for every tool, and does nothing when there are no particles.
    dropDrierParticles();
    const Kind kind = kindOf(tool);
    // aimTipArrow clears m_isCloseUp at each pick-up of the eye drops, so a close-up is ended here
    // only if it was begun during this use.
    if (kind == Kind::EyeDrops && m_isCloseUp)
        endCloseUp();
    if (kind == Kind::Drier)
        Common::sound.stop("P005:drier");
    // While the tweezers' step is UnderWay the other tools are left as they are; a later call with
    // another state enables them.
    if (kind == Kind::Tweezers && step->state != heal_state::UnderWay)
        setToolsEnabled(true);
}

void P005_Heal::onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* step)
{
    if (step->name != steps::kTreatingWound)
        Common::sound.play("general:sfx_04");
    tool->loadSpriteTextureRemoveSuffix("_");
    if (step->finished)
        m_toolbox.showTick(kitTool(kindOf(tool)), 0.5f);
}

void P005_Heal::setToolsEnabled(bool on)
{
    // The kit locks and unlocks at once, so that no tool on its way home slips through.
    m_toolbox.setToolsUsable(on);
}

void P005_Heal::setToolsVisible(bool on)
{
    for (int i = 0; i < kToolCount; ++i) {
        m_tools[i]->sprite().setVisible(on);
        // A tick comes back only for a tool that is done, so hiding and showing the tray does not
        // mark unfinished ones.
        m_tools[i]->tick()->setVisible(on && m_tools[i]->isDone());
    }
}

void P005_Heal::makeDrierParticles()
{
    // Any earlier particles are let go first, so repeated pick-ups do not pile up systems on the
    // drier.
    dropDrierParticles();
    ZQSprite* drier = tool(Kind::Drier);
    m_drierParticles = ParticleSystem::create("particles/freckle.plist");
    // If the particles cannot be created the member stays null, and the drier is used without
    // them.
    if (!m_drierParticles)
        return;
    // Attached in a stopped state, so picking up the drier does not yet blow anything.
    m_drierParticles->stop();
    m_drierParticles->setPosition({5, drier->getContentSize().height - 15});
    drier->addChild(m_drierParticles);
}

void P005_Heal::dropDrierParticles()
{
    if (!m_drierParticles)
        return;
    m_drierParticles->stop();
    // Stopping ends the emission, and the 3 s let particles already in the air fade before the
    // node goes. The drier, as parent, keeps the node until then, so the member can be cleared at
    // once, which also makes a second call harmless.
    m_drierParticles->runAction(sequence(delay(3), removeSelf()));
    m_drierParticles = nullptr;
}
