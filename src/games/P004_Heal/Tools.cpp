/*
 * Runs the tray: builds the tools from a table, slides them in and out, and turns touches on a
 * tool into work on its step. A tool picked up gets its hint, its moves go on to the handler of
 * its step, and its release sends it home and finishes the step if the count is zero. The tool's
 * MedicalRecord carries state and count between these calls. Homes are saved only after the tray
 * has slid in.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P004_Heal/P004_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

// One row of the tray: a step with the layout nodes of its tool and tick, and the point handed to
// the toolbox as the hint.
struct TrayTool {
    const char* step = nullptr;
    const char* node = nullptr;
    const char* tick = nullptr;
    Vec2 glovePoint;
};

/// In the order of the steps.
constexpr TrayTool kTools[] = {
    {P004_Heal::kSterilizing, "tool_sterilizing", "right_sterilizing", {702.28f, 346.03f}},
    {P004_Heal::kKillingInsects, "tool_killing_insects", "right_killing_insects", {635.5f, 391.98f}},
    {P004_Heal::kApplyMedicine, "tool_apply_medicine", "right_apply_medicine", {781.21f, 559.57f}},
    {P004_Heal::kInflammation, "tool_inflammation", "right_inflammation", {684.29f, 459.81f}},
    {P004_Heal::kCleaning, "tool_cleaning", "right_cleaning", {671.32f, 424.88f}},
    {P004_Heal::kRemoveWax, "tool_remove_wax", "right_remove_wax", {668.4f, 529.67f}},
};

// Added to slide the tray out and subtracted to slide it in, so the two moves cancel out.
constexpr Vec2 kTrayDrop{0, -300};
constexpr int kHeldZOrder = 100;
constexpr float kHintScale = 0.5f;
constexpr float kTickWait = 0.5f;
constexpr Vec2 kBacteriaHint{676.35f, 398.95f};
constexpr Vec2 kShowerHint{672.29f, 432.83f};
constexpr Vec2 kLampHint{421.72f, 621.48f};

} // namespace

bool P004_Heal::initTools(LayoutParts& parts)
{
    m_showerPart = parts.sprite("tool_cleaning_0");
    m_toolbox.setTouching({.isAnnounced = false});
    m_toolbox.setHandlers(trayHandlers<ToolHandlers>());
    for (const TrayTool& each : kTools)
        if (!m_toolbox.add(parts, each.node,
                           {.step = each.step, .tick = parts.node(each.tick), .hintPoint = each.glovePoint}))
            return false;
    // Asked after the loop, so that it also covers the ticks looked up there.
    if (!parts.areAllThere())
        return false;
    // They wait below the screen until the ear is open.
    m_toolbox.setToolsEnabled(false);
    m_showerPart->setZOrder(-1);
    moveOutDishTool();
    return true;
}

// The moves are relative, so each call must be paired with one moveInDishTool; a second call in a
// row would drop the tray another 300.
void P004_Heal::moveOutDishTool()
{
    m_sceneJson->find("dish")->runAction(moveBy(0.8f, kTrayDrop));
    for (Tool* tool : m_toolbox.all()) {
        tool->sprite().runAction(moveBy(1, kTrayDrop));
        tool->tick()->runAction(moveBy(1, kTrayDrop));
    }
}

void P004_Heal::moveInDishTool()
{
    m_sceneJson->find("dish")->runAction(moveBy(0.8f, -kTrayDrop));
    for (Tool* each : m_toolbox.all()) {
        ZQSprite* tool = &each->sprite();
        // Opened only at the end of the slide, since openToolMoveAble saves the place the tool is
        // at as its home.
        tool->runAction(sequence(moveBy(1, -kTrayDrop), call([this, tool] { openToolMoveAble(tool); })));
        each->tick()->runAction(moveBy(1, -kTrayDrop));
    }
    beginGuideListening();
}

// Null when no tool has a step of that name.
ZQSprite* P004_Heal::toolOf(std::string_view step) const
{
    for (Tool* tool : m_toolbox.all())
        if (tool->record().name == step)
            return &tool->sprite();
    return nullptr;
}

void P004_Heal::openToolMoveAble(ZQSprite* tool)
{
    Toolbox::saveHome(toolFor(tool));
    tool->setEnabled(true, true);
}

// Both the lock and the touches: a tool locked for its step, such as the cream tool while its cream is rubbed in, is
// free again, unless its step is done.
void P004_Heal::setToolsEnabled(bool on)
{
    m_toolbox.setToolsUsable(on);
}

void P004_Heal::setToolsVisible(bool visible)
{
    for (Tool* tool : m_toolbox.all())
        setMyToolVisible(&tool->sprite(), visible, 0);
}

// The lock holds at once, and through the flight home: the finished tool cannot be picked up again.
void P004_Heal::endStep(ZQSprite* tool)
{
    // Done must be set before the release is played out: toolOnMoveEnded leaves a tool that is
    // UnderWay where it is. With the count at zero that call also finishes the step.
    recordOf(tool).state = heal_state::Done;
    lockTool(tool, true);
    ZQTouchEvent release;
    toolOnMoveEnded(tool, release);
}

void P004_Heal::toolOnTouchAble(ZQSprite* tool, const Touch& touch)
{
    TPBase::toolOnTouchAble(tool, touch);
    tool->setZOrder(kHeldZOrder);
    tool->loadSpriteTextureAddSuffix("_", "1");
    tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));

    MedicalRecord& record = recordOf(tool);
    const std::string_view step = record.name;
    if (step == kSterilizing) {
        pickUpSpray(tool);
    } else if (step == kCleaning) {
        m_showerPart->loadSpriteTextureAddSuffix("_", "3");
        pointTipArrowAt(kShowerHint, kHintScale);
        m_lastActionMillis = ZQUtils::millisecond();
    } else if (step == kInflammation) {
        pointTipArrowAt(getNodeWorldPoint(m_inflammation), kHintScale);
    } else if (step == kApplyMedicine) {
        ZQUtils::randomize();
        // The count doubles as the number of pieces left in the list, so it bounds the random
        // pick; at zero there is nothing to point at.
        if (record.count > 0)
            if (ZQSprite* spot = m_frostbites.at(ZQUtils::randomInt(record.count)))
                pointTipArrowAt(getNodeWorldPoint(spot), kHintScale);
    } else if (step == kRemoveWax) {
        ZQUtils::randomize();
        if (record.count > 0)
            if (ZQSprite* piece = m_wax.at(ZQUtils::randomInt(record.count)))
                pointTipArrowAt(getNodeWorldPoint(piece), kHintScale);
    } else if (step == kKillingInsects && m_earInsect) {
        pointTipArrowAt(getNodeWorldPoint(m_earInsect), kHintScale);
    }
    if (!record.finished)
        playOnce("aniAmazed");
}

void P004_Heal::pickUpSpray(ZQSprite* tool)
{
    if (m_spray)
        m_spray->removeFromParent();
    m_spray = ParticleSystem::create("particles/PenWu.plist");
    if (m_spray) {
        m_spray->setPosition({0, tool->getContentSize().height});
        // Made stopped; onSterilizing starts it at the first hit.
        m_spray->stop();
        tool->addChild(m_spray);
    }
    // onSterilizing does nothing while the layer is hidden, so the hint then points at the lamp
    // first.
    if (m_bacteriaLayer->isVisible())
        pointTipArrowAt(kBacteriaHint, kHintScale);
    else
        pointTipArrowAt(kLampHint, 0.8f);
}

void P004_Heal::toolOnMoving(ZQSprite* tool, ZQTouchEvent& event)
{
    tool->setPosition(tool->locationInParent(event.touch));
    MedicalRecord& record = recordOf(tool);
    // A finished tool still follows the finger but does no more work.
    if (record.finished)
        return;
    const std::string_view step = record.name;
    if (step == kSterilizing) {
        onSterilizing(tool);
    } else if (step == kKillingInsects) {
        onKillingInsects(tool);
    } else if (step == kApplyMedicine) {
        tool->loadSpriteTextureAddSuffix("_", "1");
        onApplyMedicine(tool);
    } else if (step == kInflammation) {
        onInflammation(tool);
    } else if (step == kCleaning) {
        onCleaning(tool);
    } else if (step == kRemoveWax) {
        tool->loadSpriteTextureAddSuffix("_", "1");
        onRemoveWax(tool);
    }
}

void P004_Heal::toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& event)
{
    TPBase::toolOnMoveEnded(tool, event);
    MedicalRecord& record = recordOf(tool);
    if (record.state != heal_state::UnderWay)
        m_toolbox.sendHome(toolFor(tool));
    if (m_spray) {
        m_spray->stop();
        // The last particles get three seconds before the node removes itself. The pointer is
        // dropped at once, so a new pick-up makes its own spray and later calls find null.
        m_spray->runAction(sequence(delay(3), removeSelf()));
        m_spray = nullptr;
        Common::sound.stop("general:atomizing");
    }
    if (record.name == kCleaning) {
        stopWaterPercent();
        m_shower->stop();
        Common::sound.stop("P004:water_4");
    }
    // Its tick shows once it is back in the tray.
    if (record.count == 0 && !record.finished) {
        // Reached both from endStep and from a real release, so the finished test above keeps the
        // step from being finished twice.
        m_toolbox.lock(toolFor(tool), true);
        m_steps.finish(record.name);
    }
}

// The tick waits half a second, and comes only for a finished step; a tool put back early just
// loses its picture suffix.
void P004_Heal::onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record)
{
    Common::sound.play("general:sfx_04");
    tool->loadSpriteTextureRemoveSuffix("_");
    if (record->finished)
        m_toolbox.showTick(toolFor(tool), kTickWait);
    if (record->name == kCleaning)
        m_showerPart->loadSpriteTextureAddSuffix("_", "2");
}
