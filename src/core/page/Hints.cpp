/*
 * Prompts a child who hesitates, by bobbing a tool or by blinking a glove where the tool in hand
 * belongs. Games register a guide for each step; beginGuideListening picks one whose step is
 * unfinished and starts a delay, after which the tool bobs until stopToolSpriteGuide. The glove
 * follows the same pattern of begin, delay, show and stop. The stop methods also cancel a delay
 * that is still running.
 */
#include "core/page/Glove.h"
#include "core/page/PBase.h"
#include "engine/actions/Actions.h"
#include "utils/ZQUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSecondsBeforeToolHint = 3.f;
constexpr float kSecondsBeforeHealGlove = 1.5f;

ActionRef bob()
{
    const auto rise = [](float height) { return moveBy(0.3f, {0, height}); };
    // The four moves add up to zero, so endless repeats do not drift. One bob takes 1.2 seconds
    // and strays at most 10 units.
    return sequence(rise(10), rise(-10), rise(-10), rise(10));
}

} // namespace

void PBase::registGuideToolSprite(std::string_view step, ZQSprite* tool, bool mayShake, Vec2 healGlovePoint)
{
    m_guides.push_back({std::string(step), tool, mayShake, healGlovePoint});
}

void PBase::setToolSpriteShakeEnableTrue(std::string_view step)
{
    // Changes the first guide of that name, and does nothing when there is none.
    if (const auto guide = std::ranges::find(m_guides, step, &GuideRecord::name); guide != m_guides.end())
        guide->mayShake = true;
}

void PBase::beginGuideListening()
{
    std::vector<const GuideRecord*> candidates;
    for (const GuideRecord& guide : m_guides) {
        const MedicalRecord* record = findMedicalRecord(guide.name);
        if (record && !record->finished && guide.mayShake)
            candidates.push_back(&guide);
    }
    if (candidates.empty())
        return;

    const GuideRecord& chosen = *candidates[ZQUtils::randomInt(static_cast<int>(candidates.size()))];
    // Called for its side effect: the search above has moved the current record along, and this
    // makes the chosen step's record the current one.
    findMedicalRecord(chosen.name);
    m_shakingTool = chosen.tool;
    // The tool must have saved its position before, because stopToolSpriteGuide sends it back
    // there.
    m_shakingToolHome = chosen.tool->getSavedPosition();
    scheduleOnce(&PBase::shakePromptTool, kSecondsBeforeToolHint);
}

void PBase::resetToolSpriteGuide()
{
    unschedule(&PBase::shakePromptTool);
    beginGuideListening();
}

void PBase::shakePromptTool()
{
    if (m_shakingTool)
        shakeNode(m_shakingTool);
}

void PBase::stopToolSpriteGuide()
{
    unschedule(&PBase::shakePromptTool);
    if (!m_shakingTool || !m_shakingTool->isRunning())
        return;
    m_shakingTool->stopAllActions();
    // A bob that is stopped halfway leaves the tool off its place, so it glides home.
    m_shakingTool->runAction(moveTo(0.2f, m_shakingToolHome));
    m_shakingTool = nullptr;
}

void PBase::beginHealGuideListening()
{
    const auto guide = std::ranges::find_if(
        m_guides, [&](const GuideRecord& each) { return each.name == m_toolInHand && each.mayShake; });
    if (guide != m_guides.end())
        beginHealGuideLisiteningWithPosition(guide->healGlovePoint);
}

void PBase::beginHealGuideLisiteningWithPosition(Vec2 point)
{
    m_healGlove->setPosition(point);
    scheduleOnce(&PBase::shakePromptHeal, kSecondsBeforeHealGlove);
}

void PBase::shakePromptHeal()
{
    m_healGlove->setVisible(true);
    m_healGlove->setZOrder(103);
    // Keeps a second prompt from adding another blink to the one still running.
    m_healGlove->stopAllActions();
    m_healGlove->runAction(forever(sequence(fadeIn(0.2f), fadeOut(0.2f))));
}

void PBase::stopHealSpriteGuide()
{
    unschedule(&PBase::shakePromptHeal);
    if (m_healGlove)
        glove::putAway(*m_healGlove);
}

void PBase::PromptFirstHealTool(Node* tool)
{
    ShakeNodeWithRotateBy(tool);
    m_firstToolGlove->stopAllActions();
    m_firstToolGlove->setVisible(true);
    // Both positions are relative to a parent, so the tool has to lie in the same parent as the
    // glove, which is the layout.
    m_firstToolGlove->setPosition(tool->getPosition() + Vec2{0, tool->getContentSize().height});
    // Five pulses of 0.4 seconds each, then the glove hides itself after two seconds.
    m_firstToolGlove->runAction(sequence(repeat(sequence(scaleTo(0.2f, 0.66f), scaleTo(0.2f, 0.6f)), 5), hide()));
}

void PBase::shakeNode(Node* node)
{
    node->runAction(forever(sequence(repeat(bob(), 3), delay(3.f))));
}

void PBase::ShakeNodeWithOutDelay(Node* node)
{
    node->runAction(forever(bob()));
}

void PBase::ShakeNodeWithRotateBy(Node* node)
{
    // Turns of 5, -10 and 5 degrees cancel out, so the node ends at the angle it had.
    node->runAction(repeat(sequence(rotateBy(0.1f, 5), rotateBy(0.1f, -10), rotateBy(0.1f, 5)), 3));
}
