/*
 * The five tools are registered with one toolbox, whose pick-up, drag and release handlers branch
 * on the tool's kind and pass the work to the soap, glove, x-ray, brush and needle methods. The
 * finished steps in m_steps set the order of treatment: the brush waits for the soap, and the
 * needle for the javelin's removal. While m_areGlovesGripping is set, only the gloves respond. The
 * same conditions are tested at pick-up, during the drag and on release, so a change to one
 * handler usually has to be made in the others.
 */
#include "core/content/StepNames.h"
#include "framework/layout/ZQLayerJson.h"
#include "games/P010_Heal/P010_Heal.h"
#include "games/common/LayoutParts.h"

using namespace engine;

namespace {

constexpr int kActingZOrder = 20;
constexpr int kToolPriority = -127;

} // namespace

void P010_Heal::initToolBar(LayoutParts& parts)
{
    // The handlers capture this page, so it has to outlive the toolbox's use of them; m_tools is a
    // member of the page.
    m_tools.setTouching({.priority = kToolPriority, .swallows = false, .isRelative = false, .isAnnounced = false});
    m_tools.setHandlers({.pickUp = [this](Tool& tool, const Touch&) { onTouchToolBegin(tool); },
                         .drag = [this](Tool& tool, ZQTouchEvent& event) { return onTouchToolMoveing(tool, event); },
                         .release = [this](Tool& tool, ZQTouchEvent&) { onTouchToolEnd(tool); },
                         .landed = [this](Tool& tool) { toolLanded(tool); }});
    if (!parts.areAllThere())
        return;
    const Vec2 middle = Vec2{m_visibleSize.width, m_visibleSize.height} / 2;
    // These points are read after the first areAllThere check, because the javelin and the wound
    // are dereferenced here. They are taken in world space, at each sprite's anchor, and become
    // the hint points of the gloves and the needle.
    const Vec2 javelin = m_javelin->convertToWorldSpace(m_javelin->getAnchorPointInPoints());
    const Vec2 wound = m_wound1->convertToWorldSpace(m_wound1->getAnchorPointInPoints());
    // This order is the idle hint's.
    m_brush = registToolBarTouchEvent(parts, "img_brush", kBrushTool, steps::kBrushStripes, false, middle);
    m_gloves = registToolBarTouchEvent(parts, "img_shoutao", kGlovesTool, steps::kRemovingArrow, true, javelin);
    m_soap = registToolBarTouchEvent(parts, "img_soap", kSoapTool, steps::kSoap, true, middle);
    m_xray = registToolBarTouchEvent(parts, "img_xray", kXrayTool, steps::kXray, true, {-100, -100});
    m_needle = registToolBarTouchEvent(parts, "img_needle", kNeedleTool, steps::kSutureWound, false, wound);
    // A tool that could not be made is null, so this second check has to come before m_gloves is
    // dereferenced.
    if (!parts.areAllThere())
        return;
    m_glovesAnchor = m_gloves->sprite().getAnchorPoint();
    for (Tool* tool : m_tools.all())
        if (tool->tick())
            tool->tick()->setVisible(false);
    beginGuideListening();
}

Tool* P010_Heal::registToolBarTouchEvent(LayoutParts& parts, std::string_view name, ToolTag tag, std::string_view step,
                                         bool mayShake, Vec2 glovePoint)
{
    // The brush and the needle are registered with mayShake false, as their steps depend on
    // earlier ones; washedAway switches the brush's shake on.
    Tool* tool = parts.made(
        m_tools.add(parts, name, {.kind = tag, .step = step, .mayShake = mayShake, .hintPoint = glovePoint}));
    if (tool)
        tool->sprite().setTag(tag);
    return tool;
}

// A refused tool returns before takeUp, so its picture, the tool in hand and the zebra stay as
// they were. A brush or needle taken too early points the player to the soap or the gloves
// instead.
void P010_Heal::onTouchToolBegin(Tool& tool)
{
    switch (tool.kind<ToolTag>()) {
    case kSoapTool:
        if (m_isLatherFull || isDone(steps::kSoap) || m_areGlovesGripping)
            return;
        getHealPosAndBeginListen(steps::kSoap);
        takeUp(tool, steps::kSoap);
        break;
    case kGlovesTool:
        if (isDone(steps::kRemovingArrow))
            return;
        m_toolInHand = steps::kRemovingArrow;
        // Gloves already gripping the javelin keep their present picture and start no new hint.
        // For the same reason takeUp gets an empty step below: it then leaves the picture alone,
        // and m_toolInHand is set here instead.
        if (!m_areGlovesGripping) {
            m_healGloveFlag = true;
            findMedicalRecord(steps::kRemovingArrow);
            beginHealGuideListening();
            tool.sprite().loadSpriteTextureAddSuffix("_", "1", false);
        }
        takeUp(tool, {});
        break;
    case kXrayTool:
        if (isDone(steps::kXray) || m_areGlovesGripping)
            return;
        takeUp(tool, steps::kXray);
        break;
    case kBrushTool:
        if (m_areGlovesGripping)
            return;
        if (!isDone(steps::kSoap)) {
            PromptFirstHealTool(&m_soap->sprite());
            return;
        }
        if (isDone(steps::kBrushStripes))
            return;
        getHealPosAndBeginListen(steps::kBrushStripes);
        takeUp(tool, steps::kBrushStripes);
        break;
    case kNeedleTool:
        if (m_areGlovesGripping)
            return;
        if (!isDone(steps::kRemovingArrow)) {
            PromptFirstHealTool(&m_gloves->sprite());
            return;
        }
        if (isDone(steps::kSutureWound))
            return;
        m_toolInHand = steps::kSutureWound;
        m_healGloveFlag = true;
        findMedicalRecord(steps::kSutureWound);
        beginHealGuideListening();
        takeUp(tool, steps::kSutureWound);
        break;
    }
}

/// With a step, the tool shows its picture in use and becomes the one worked with. Then the idle shake stops and the
/// zebra stands still.
void P010_Heal::takeUp(Tool& tool, std::string_view step)
{
    if (!step.empty()) {
        tool.sprite().loadSpriteTextureAddSuffix("_", "1", false);
        m_toolInHand = step;
    }
    stopToolSpriteGuideAndBeginHealListen();
    freezeZebra(true);
}

// The pick-up handler returns nothing and so cannot veto a drag; a refused tool is stopped here,
// before its z-order is raised or any work is done.
bool P010_Heal::onTouchToolMoveing(Tool& tool, ZQTouchEvent& /*event*/)
{
    const auto act = [&tool] { tool.sprite().setZOrder(kActingZOrder); };
    switch (tool.kind<ToolTag>()) {
    case kSoapTool:
        if (isDone(steps::kSoap) || m_areGlovesGripping || m_isLatherFull)
            return false;
        act();
        return moveSoap(tool);
    case kGlovesTool:
        if (isDone(steps::kRemovingArrow))
            return false;
        act();
        return moveGloves(tool);
    case kXrayTool:
        // m_isFound ends the search at the first hit. Without it, further moves near the fracture
        // would start the blink and its closing sequence again.
        if (isDone(steps::kXray) || m_isFound || m_areGlovesGripping)
            return false;
        act();
        return moveXray(tool);
    case kBrushTool:
        if (!isDone(steps::kSoap) || isDone(steps::kBrushStripes) || m_areGlovesGripping)
            return false;
        act();
        return moveBrush(tool);
    case kNeedleTool:
        if (m_areGlovesGripping || !isDone(steps::kRemovingArrow) || isDone(steps::kSutureWound))
            return false;
        act();
        return moveNeedle(tool);
    }
    return false;
}

void P010_Heal::onTouchToolEnd(Tool& tool)
{
    // This runs for refused tools too, and also when the x-ray is let go after the find, while
    // m_isZebraFrozenForBones is set.
    freezeZebra(false);
    // The old hint has to stop before the switch, because releaseSoap may start a new one that
    // leads to the elephant.
    stopHealGlove();
    switch (tool.kind<ToolTag>()) {
    case kSoapTool:
        if (!isDone(steps::kSoap) && !m_areGlovesGripping)
            releaseSoap(tool);
        break;
    case kGlovesTool:
        if (!isDone(steps::kRemovingArrow))
            releaseGloves(tool);
        break;
    case kXrayTool:
        if (!isDone(steps::kXray) && !m_areGlovesGripping)
            releaseXray(tool);
        break;
    case kBrushTool:
        if (!isDone(steps::kBrushStripes) && isDone(steps::kSoap) && !m_areGlovesGripping)
            m_tools.sendHome(tool);
        break;
    case kNeedleTool:
        if (isDone(steps::kRemovingArrow) && !isDone(steps::kSutureWound) && !m_areGlovesGripping)
            releaseNeedle(tool);
        break;
    }
}
