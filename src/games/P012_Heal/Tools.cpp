/*
 * Sets up the tray and routes touches on the five tools. A pick-up shows the target, a drag goes
 * to the handler of the tool's step, and a release sends the tool home and finishes the step once
 * its count is 0. The handlers reach that same release path through endTool when a treatment ends
 * under the finger. The record's state and count steer all of this: UnderWay keeps a tool out of
 * the tray, and a finished record ignores further drags.
 */
#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "games/P012_Heal/P012_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

#include <string>

using namespace engine;

namespace {

struct TrayTool {
    const char* step = nullptr;
    Vec2 glovePoint;
};

/// In the order of the steps.
constexpr TrayTool kTools[] = {
    {P012_Heal::kReducingLump, {777.16f, 526.67f}},   {P012_Heal::kBandaging, {777.16f, 526.67f}},
    {P012_Heal::kRemovingBranch, {627.56f, 223.26f}}, {P012_Heal::kPreening, {747.17f, 414.92f}},
    {P012_Heal::kCleaningBlots, {668.4f, 310.13f}},
};

constexpr int kHeldZOrder = 100;
constexpr float kArrowScale = 0.5f;
constexpr float kIceHintScale = 0.8f;
constexpr float kIceHintRotation = -130;
constexpr float kTraySeconds = 0.8f;
constexpr float kToolRiseSeconds = 1;
constexpr float kTickWait = 0.5f;

} // namespace

bool P012_Heal::initTools(LayoutParts& parts)
{
    if (!parts.node("dish"))
        return false;
    m_toolbox.setTouching({.isAnnounced = false});
    m_toolbox.setHandlers(trayHandlers<ToolHandlers>());
    for (const TrayTool& facts : kTools) {
        const std::string step = facts.step;
        // The bandage can't be used before the ice, so it gives no idle hint until reduceLumpEnd
        // allows it.
        const bool mayShake = step != kBandaging;
        if (!m_toolbox.add(parts, "tool_" + step,
                           {.step = facts.step,
                            .tick = parts.node("right_" + step),
                            .mayShake = mayShake,
                            .hintPoint = facts.glovePoint}))
            return false;
    }
    // Covers the ticks as well, which the loop looked up without checking.
    if (!parts.areAllThere())
        return false;
    // They wait below the screen, out of touch, until the weeds are off.
    m_toolbox.setToolsEnabled(false);
    beginGuideListening();
    moveOutDishTool();
    return true;
}

ZQSprite* P012_Heal::getToolByName(std::string_view name) const
{
    for (Tool* tool : m_toolbox.all())
        if (tool->record().name == name)
            return &tool->sprite();
    return nullptr;
}

void P012_Heal::moveOutDishTool()
{
    const Vec2 drop{0, -kTrayDrop};
    m_sceneJson->find("dish")->runAction(moveBy(kTraySeconds, drop));
    for (Tool* tool : m_toolbox.all()) {
        // Only the sprites move; moveInDishTool still finds each tool's place in the tray through
        // home().
        tool->sprite().runAction(moveBy(kToolRiseSeconds, drop));
        tool->tick()->runAction(moveBy(kToolRiseSeconds, drop));
    }
}

// The idle hint is stopped first, or a tool bobbing below the screen would rise off its place. Each tool rises to its
// home in the tray, so that the home it saves on arrival is exactly where the tray holds it.
void P012_Heal::moveInDishTool()
{
    stopToolSpriteGuide();
    const Vec2 rise{0, kTrayDrop};
    m_sceneJson->find("dish")->runAction(moveBy(kTraySeconds, rise));
    for (Tool* each : m_toolbox.all()) {
        ZQSprite* tool = &each->sprite();
        const Vec2 home = each->home();
        tool->stopAllActions();
        // The start is set outright, so a tool ends exactly at home even if its drop was cut
        // short: with home at y 100 it rises from -200 to 100.
        tool->setPosition(home - rise);
        tool->runAction(sequence(moveTo(kToolRiseSeconds, home), call([this, tool] { openToolMoveAble(tool); })));
        each->tick()->runAction(moveBy(kToolRiseSeconds, rise));
    }
    // The idle hint starts again only when the one-second rise is over.
    runAction(sequence(delay(kToolRiseSeconds), call([this] { beginGuideListening(); })));
}

void P012_Heal::openToolMoveAble(ZQSprite* tool)
{
    Tool& each = toolFor(tool);
    // The home is saved before the tool is unlocked, so a drag can't shift the place it returns
    // to.
    Toolbox::saveHome(each);
    m_toolbox.lock(each, false);
    tool->setEnabled(true, true);
}

void P012_Heal::setToolsEnabled(bool on, std::string_view except)
{
    // An empty or unknown name gives no exception, and the setting then applies to the whole
    // toolbox.
    ZQSprite* excepted = except.empty() ? nullptr : getToolByName(except);
    m_toolbox.setToolsUsable(on, excepted ? &toolFor(excepted) : nullptr);
}

void P012_Heal::pointAtRandom(const Targets& targets, int left)
{
    ZQUtils::randomize();
    // The callers pass the step's count, which falls together with the target list, so the index
    // stays within what is left; at 0 no arrow is shown.
    if (left > 0)
        if (ZQSprite* target = targets.at(ZQUtils::randomInt(left)))
            pointTipArrowAt(getNodeWorldPoint(target), kArrowScale);
}

void P012_Heal::endTool(ZQSprite* tool)
{
    // The event is blank, because no finger takes part in this release.
    ZQTouchEvent release;
    toolOnMoveEnded(tool, release);
}

void P012_Heal::toolOnTouchAble(ZQSprite* tool, const Touch& touch)
{
    TPBase::toolOnTouchAble(tool, touch);
    MedicalRecord& record = recordOf(tool);
    tool->setZOrder(kHeldZOrder);
    tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));
    // Tweezers picked up again with a branch still in them keep the picture that shows it.
    if (record.state != heal_state::UnderWay)
        tool->loadSpriteTextureAddSuffix("_", "1");

    ZQSprite* ice = getToolByName(kReducingLump);
    // Stopping the actions of a pack in flight would leave it short of the tray, hence the check.
    const bool isIced = m_steps.isFinished(kReducingLump);
    // The ice pack stops shaking; one that is flying home lands by itself.
    if (!isIced && !m_toolbox.isFlyingHome(toolFor(ice))) {
        ice->stopAllActions();
        ice->setPosition(toolFor(ice).home());
    }
    TTip::sharedTip()->stop();

    const std::string_view step = record.name;
    if (step == kBandaging) {
        if (isIced) {
            pointTipArrowAt(getNodeWorldPoint(m_lump), kArrowScale);
        } else {
            // Not yet: the hand shows the ice pack, which shakes, and the bandage goes back.
            TTip::sharedTip()->start(kIceHint, kIceHintScale);
            TTip::sharedTip()->setRotation(kIceHintRotation);
            shakeNode(ice);
            // The bandage stays locked after this release, since toolOnMoveEnded unlocks it only
            // when another tool is let go.
            lockTool(tool, true);
            endTool(tool);
        }
    } else if (step == kReducingLump) {
        pointTipArrowAt(getNodeWorldPoint(m_lump), kArrowScale);
    } else if (step == kRemovingBranch) {
        if (!m_heldBranch)
            pointAtRandom(m_branches, record.count);
    } else if (step == kPreening) {
        pointAtRandom(m_feathers, record.count);
    } else if (step == kCleaningBlots) {
        pointAtRandom(m_blots, record.count);
    }
}

void P012_Heal::toolOnMoving(ZQSprite* tool, ZQTouchEvent& event)
{
    tool->setPosition(tool->locationInParent(event.touch));
    MedicalRecord& record = recordOf(tool);
    // The tool still follows the finger after its step is finished, but treats nothing more.
    if (record.finished)
        return;
    const std::string_view step = record.name;
    if (step == kReducingLump)
        onReducingLump(tool);
    else if (step == kBandaging && m_steps.isFinished(kReducingLump))
        onBandaging(tool);
    else if (step == kRemovingBranch)
        onRemovingBranch(tool);
    else if (step == kPreening)
        onPreening(tool);
    else if (step == kCleaningBlots)
        onCleaningBlots(tool);
}

void P012_Heal::toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event)
{
    TPBase::toolOnMoveEnded(tool, event);
    MedicalRecord& record = recordOf(tool);
    // An UnderWay tool stays where it is: the ice on the lump, or the tweezers with a branch in
    // them.
    if (record.state != heal_state::UnderWay)
        m_toolbox.sendHome(toolFor(tool));
    if (record.name != kBandaging && !m_steps.isFinished(kBandaging))
        lockTool(getToolByName(kBandaging), false);
    // Its tick shows once it is back in the tray.
    if (record.count == 0 && !record.finished) {
        m_toolbox.lock(toolFor(tool), true);
        m_steps.finish(record.name);
    }
    // Picking up a branch shut the other tools off; they come back only when the tweezers are let
    // go empty.
    if (record.name == kRemovingBranch && !m_heldBranch)
        setToolsEnabled(true, "");
}

void P012_Heal::onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record)
{
    Common::sound.play("general:sfx_04");
    tool->loadSpriteTextureRemoveSuffix("_");
    // This runs on landing, after toolOnMoveEnded has had the chance to finish the step.
    if (record->finished)
        m_toolbox.showTick(toolFor(tool), kTickWait);
}
