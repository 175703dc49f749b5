#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/P004_Heal/P004_Heal.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

struct ToolFacts {
    const char* step = nullptr;
    const char* node = nullptr;
    const char* tick = nullptr;
    Vec2 glovePoint;
};

/// In the order of the steps.
constexpr ToolFacts kTools[] = {
    {P004_Heal::kSterilizing, "tool_sterilizing", "right_sterilizing", {702.28f, 346.03f}},
    {P004_Heal::kKillingInsects, "tool_killing_insects", "right_killing_insects", {635.5f, 391.98f}},
    {P004_Heal::kApplyMedicine, "tool_apply_medicine", "right_apply_medicine", {781.21f, 559.57f}},
    {P004_Heal::kInflammation, "tool_inflammation", "right_inflammation", {684.29f, 459.81f}},
    {P004_Heal::kCleaning, "tool_cleaning", "right_cleaning", {671.32f, 424.88f}},
    {P004_Heal::kRemoveWax, "tool_remove_wax", "right_remove_wax", {668.4f, 529.67f}},
};

constexpr Vec2 kTrayDrop{0, -300};
constexpr int kHeldZOrder = 100;
constexpr float kHintScale = 0.5f;
constexpr Vec2 kBacteriaHint{676.35f, 398.95f};
constexpr Vec2 kShowerHint{672.29f, 432.83f};
constexpr Vec2 kLampHint{421.72f, 621.48f};

} // namespace

bool P004_Heal::initTools(LayoutParts& parts)
{
    for (int i = 0; i < 6; ++i) {
        m_tools[i] = parts.sprite(kTools[i].node);
        m_ticks[i] = parts.node(kTools[i].tick);
    }
    m_showerPart = parts.sprite("tool_cleaning_0");
    if (!parts.areAllThere())
        return false;
    m_toolbox.setTouching({.isAnnounced = false});
    m_toolbox.setHandlers(
        {.pickUp = [this](Tool& tool, const Touch& touch) { toolOnTouchAble(&tool.sprite(), touch); },
         // The tool is put on the finger itself, rather than moved by the finger's steps.
         .drag =
             [this](Tool& tool, ZQTouchEvent& event) {
                 toolOnMoving(&tool.sprite(), event);
                 return false;
             },
         .release = [this](Tool& tool, ZQTouchEvent& event) { toolOnMoveEnded(&tool.sprite(), event); },
         .landed = [this](Tool& tool) { onNotifyRestoreMyTool(&tool.sprite(), &tool.record()); }});
    for (int i = 0; i < 6; ++i)
        if (!m_toolbox.add(m_tools[i], {.step = kTools[i].step, .hintPoint = kTools[i].glovePoint}))
            return false;
    // They wait below the screen until the ear is open.
    m_toolbox.setToolsEnabled(false);
    m_showerPart->setZOrder(-1);
    moveOutDishTool();
    return true;
}

void P004_Heal::moveOutDishTool()
{
    m_sceneJson->find("dish")->runAction(moveBy(0.8f, kTrayDrop));
    for (int i = 0; i < 6; ++i) {
        m_tools[i]->runAction(moveBy(1, kTrayDrop));
        m_ticks[i]->runAction(moveBy(1, kTrayDrop));
    }
}

void P004_Heal::moveInDishTool()
{
    m_sceneJson->find("dish")->runAction(moveBy(0.8f, -kTrayDrop));
    for (int i = 0; i < 6; ++i) {
        ZQSprite* tool = m_tools[i];
        tool->runAction(sequence(moveBy(1, -kTrayDrop), call([this, tool] { openToolMoveAble(tool); })));
        m_ticks[i]->runAction(moveBy(1, -kTrayDrop));
    }
    beginGuideListening();
}

ZQSprite* P004_Heal::toolOf(std::string_view step) const
{
    for (int i = 0; i < 6; ++i)
        if (step == kTools[i].step)
            return m_tools[i];
    return nullptr;
}

MedicalRecord& P004_Heal::recordOf(ZQSprite* tool)
{
    return **tool->getUserData<MedicalRecord*>();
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
    for (Tool* tool : m_toolbox.all()) {
        const bool usable = on && !tool->isDone();
        m_toolbox.lock(*tool, !usable);
        tool->sprite().setEnabled(usable, true);
    }
}

void P004_Heal::setToolsVisible(bool visible)
{
    for (ZQSprite* tool : m_tools)
        setMyToolVisible(tool, visible, 0);
}

void P004_Heal::pointAt(Vec2 point, float scale)
{
    m_tipFrom = m_tipTo = point;
    m_tipScale = scale;
    startTipArrow();
}

// The lock holds at once, and through the flight home: the finished tool cannot be picked up again.
void P004_Heal::endStep(ZQSprite* tool)
{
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
        pointAt(kShowerHint, kHintScale);
        m_lastActionMillis = ZQUtils::millisecond();
    } else if (step == kInflammation) {
        pointAt(getNodeWorldPoint(m_inflammation), kHintScale);
    } else if (step == kApplyMedicine) {
        ZQUtils::randomize();
        if (record.count > 0)
            if (ZQSprite* spot = m_frostbites.at(ZQUtils::randomInt(record.count)))
                pointAt(getNodeWorldPoint(spot), kHintScale);
    } else if (step == kRemoveWax) {
        ZQUtils::randomize();
        if (record.count > 0)
            if (ZQSprite* piece = m_wax.at(ZQUtils::randomInt(record.count)))
                pointAt(getNodeWorldPoint(piece), kHintScale);
    } else if (step == kKillingInsects && m_earInsect) {
        pointAt(getNodeWorldPoint(m_earInsect), kHintScale);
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
        m_spray->stop();
        tool->addChild(m_spray);
    }
    if (m_bacteriaLayer->isVisible())
        pointAt(kBacteriaHint, kHintScale);
    else
        pointAt(kLampHint, 0.8f);
}

void P004_Heal::toolOnMoving(ZQSprite* tool, ZQTouchEvent& event)
{
    tool->setPosition(tool->locationInParent(event.touch));
    MedicalRecord& record = recordOf(tool);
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
        m_spray->runAction(sequence(delay(3), removeSelf()));
        m_spray = nullptr;
        Common::sound.stop("general:atomizing");
    }
    if (record.name == kCleaning) {
        stopWaterPercent();
        m_shower->stop();
        Common::sound.stop("P004:water_4");
    }
    if (record.count == 0 && !record.finished)
        m_toolbox.finish(toolFor(tool));
}

void P004_Heal::onNotifyRestoreMyTool(ZQSprite* tool, MedicalRecord* record)
{
    Common::sound.play("general:sfx_04");
    tool->loadSpriteTextureRemoveSuffix("_");
    if (record->finished)
        for (int i = 0; i < 6; ++i)
            if (m_tools[i] == tool)
                setMyToolVisible(m_ticks[i], true, 0.5f);
    if (record->name == kCleaning)
        m_showerPart->loadSpriteTextureAddSuffix("_", "2");
}
