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
    TPBase::toolOnTouchAble(tool, touch);
    tool->setZOrder(kHeldZOrder);
    tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));
    if (step->state != heal_state::UnderWay)
        tool->loadSpriteTextureAddSuffix("_", "1");
    // Only the hint after a fish that was not stunned shakes the hammer; its way home is left alone.
    if (!record(Tool::Hammer).finished && isHammerHinting())
        stopHammerHint();
    TTip::sharedTip()->stop();
    aimTipArrow(kindOf(tool));
}

void P005_Heal::stopHammerHint()
{
    m_isHammerHinting = false;
    ZQSprite* hammer = tool(Tool::Hammer);
    hammer->stopAllActions();
    hammer->restoreSavedPosition();
}

void P005_Heal::aimTipArrow(Tool kind)
{
    MedicalRecord& step = record(kind);
    if (kind == Tool::EyeDrops)
        m_isCloseUp = false;
    if (kind == Tool::Drier)
        makeDrierParticles();
    // A finished step has nothing left to point at.
    if (step.finished || step.count <= 0)
        return;
    ZQUtils::randomize();

    switch (kind) {
    case Tool::Hammer:
    case Tool::Clamp: {
        for (int draw = 0; draw < kMostDraws; ++draw) {
            const Entry& fish = m_fish[ZQUtils::randomInt(static_cast<int>(m_fish.size()))];
            if (kind == Tool::Hammer ? !fish.first : !fish.second)
                return pointTipArrowAt(fish.node->getWorldPosition());
        }
        return;
    }
    case Tool::Tweezers: {
        if (step.state == heal_state::UnderWay)
            return;
        const int left = step.count;
        const bool first = isShown(m_fish[0].node);
        const bool second = isShown(m_fish[1].node);
        if ((left == 2 && first && second) || (left == 1 && (first || second)))
            return;
        for (int draw = 0; draw < kMostDraws; ++draw) {
            const int index = ZQUtils::randomInt(static_cast<int>(m_teeth.size()));
            ZQSprite* tooth = m_teeth[index];
            if (tooth->isVisible() && (index > 1 || !isShown(m_fish[index].node)))
                return pointTipArrowAt(tooth->getWorldPosition());
        }
        return;
    }
    case Tool::Plaster: {
        const bool mayRunOut = step.count <= record(Tool::Tweezers).count;
        for (int draw = 0; draw < (mayRunOut ? 6 : kMostDraws); ++draw) {
            const int index = ZQUtils::randomInt(static_cast<int>(m_wounds.size()));
            if (m_wounds[index].node->isVisible() && !m_wounds[index].first)
                return pointTipArrowAt(m_wounds[index].node->getWorldPosition());
        }
        return;
    }
    case Tool::EyeDrops:
        if (!m_redEyes.empty()) {
            const ZQSprite* eye = m_redEyes[ZQUtils::randomInt(static_cast<int>(m_redEyes.size()))];
            pointTipArrowAt(eye->getWorldPosition() + Vec2{5, -60});
        }
        return;
    case Tool::Drier:
        if (!m_droplets.empty())
            pointTipArrowAt(m_droplets[ZQUtils::randomInt(static_cast<int>(m_droplets.size()))]->getWorldPosition());
        return;
    }
}

void P005_Heal::pointTipArrowAt(Vec2 point)
{
    m_tipFrom = point;
    m_tipTo = point;
    m_tipScale = kTipScale;
    startTipArrow();
}

void P005_Heal::toolOnMoving(ZQSprite* tool, ZQTouchEvent& event)
{
    MedicalRecord* step = recordOf(tool);
    if (!step)
        return;
    tool->setPosition(tool->locationInParent(event.touch));
    if (step->finished)
        return;
    switch (kindOf(tool)) {
    case Tool::Hammer:
        return onStunFish2();
    case Tool::Clamp:
        return onClampFish();
    case Tool::Tweezers:
        return onPullOutTooth();
    case Tool::Plaster:
        return onTreatingWound();
    case Tool::EyeDrops:
        if (m_monkeyTimeScale == 1.0f)
            startCloseUp();
        return onEyeDrops();
    case Tool::Drier:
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
    if (step->state != heal_state::UnderWay)
        restoreMyToolStatus(tool, kSecondsHome, true);
    if (step->count <= 0 && !step->finished) {
        step->finished = true;
        oneStepFinished();
        // At once: a release in the same frame must not find it draggable again.
        tool->moveAble = false;
    }
    dropDrierParticles();
    const Tool kind = kindOf(tool);
    if (kind == Tool::EyeDrops && m_isCloseUp)
        endCloseUp();
    if (kind == Tool::Drier)
        Common::sound.stop("P005:drier");
    if (kind == Tool::Tweezers && step->state != heal_state::UnderWay)
        setToolsEnabled(true);
}

void P005_Heal::onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* step)
{
    if (step->name != steps::kTreatingWound)
        Common::sound.play("general:sfx_04");
    tool->loadSpriteTextureRemoveSuffix("_");
    if (step->finished)
        setMyToolVisible(tickOf(kindOf(tool)), true, 0.5f);
}

void P005_Heal::setToolsEnabled(bool on)
{
    // The draggable flags change at once, so that no tool that is flying home can slip through.
    for (int i = 0; i < kToolCount; ++i)
        m_tools[i]->moveAble = on && !m_records[i]->finished;
    for (int i = 0; i < kToolCount; ++i)
        m_tools[i]->setEnabled(on && !m_records[i]->finished, true);
}

void P005_Heal::setToolsVisible(bool on)
{
    for (int i = 0; i < kToolCount; ++i) {
        m_tools[i]->setVisible(on);
        m_ticks[i]->setVisible(on && m_records[i]->finished);
    }
}

void P005_Heal::makeDrierParticles()
{
    dropDrierParticles();
    ZQSprite* drier = tool(Tool::Drier);
    m_drierParticles = ParticleSystem::create("particles/freckle.plist");
    if (!m_drierParticles)
        return;
    m_drierParticles->stop();
    m_drierParticles->setPosition({5, drier->getContentSize().height - 15});
    drier->addChild(m_drierParticles);
}

void P005_Heal::dropDrierParticles()
{
    if (!m_drierParticles)
        return;
    m_drierParticles->stop();
    m_drierParticles->runAction(sequence(delay(3), removeSelf()));
    m_drierParticles = nullptr;
}
