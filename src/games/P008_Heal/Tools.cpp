#include "core/content/StepNames.h"
#include "core/page/Glove.h"
#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Steps.h"
#include "services/Common.h"

using namespace engine;

namespace {

struct ToolFacts {
    const char* node = nullptr;
    const char* step = nullptr;
    Vec2 glovePoint;
};

/// In the order of the tools' user tags.
constexpr ToolFacts kTools[] = {
    {"screwdriver", steps::kOpenLock, {610, 380}}, {"saw", steps::kExpellingChain, {760, 330}},
    {"strip", steps::kCutNurse, {610, 380}},       {"hanky", steps::kCleaningBlot, {610, 380}},
    {"food_1", steps::kFood1, {660, 400}},         {"food_2", steps::kFood2, {660, 400}},
};

constexpr Vec2 kMouthHint{660, 400};
constexpr float kHintScale = 0.5f;
constexpr int kHeldZOrder = 10;

} // namespace

bool P008_Heal::initTools()
{
    LayoutParts parts(*m_sceneJson);
    m_screwdriver = initTool(parts, Tool::Screwdriver);
    m_door = parts.sprite("door_1");
    m_openDoors = {parts.sprite("cage_left"), parts.sprite("cage_right")};
    m_saw = initTool(parts, Tool::Saw);
    m_fetter = parts.sprite("fetter_1");
    m_strip = initTool(parts, Tool::Strip);
    initDisease(parts);
    m_hanky = initTool(parts, Tool::Hanky);
    initBlots(parts);
    initFeeding(parts);
    if (!parts.areAllThere())
        return false;
    addFirstToolHint();
    return true;
}

ZQSprite* P008_Heal::initTool(LayoutParts& parts, Tool kind)
{
    const ToolFacts& facts = kTools[static_cast<int>(kind)];
    ZQSprite* tool = parts.sprite(facts.node);
    if (!tool)
        return nullptr;
    tool->setUserTag(static_cast<float>(kind));
    tool->setUserData(findMedicalRecord(facts.step));
    addListenerTo(tool);
    registGuideToolSprite(facts.step, tool, kind == Tool::Screwdriver, facts.glovePoint);
    return tool;
}

void P008_Heal::addFirstToolHint()
{
    m_screwdriverGlove = ZQSprite::createOrBlank(glove::kPicture);
    m_screwdriverGlove->setPosition(m_screwdriver->getPosition() + Vec2{-30, 120});
    m_screwdriverGlove->setRotation(200);
    m_screwdriverGlove->setScale(0.8f);
    m_screwdriverGlove->setVisible(false);
    m_sceneJson->addChild(m_screwdriverGlove, 100);
}

void P008_Heal::addListenerTo(ZQSprite* tool)
{
    tool->noClickMoveEffect();
    tool->setRelativeMove(true);
    tool->swallowTouches = false;
    tool->setOnTouchAble(this, &P008_Heal::toolOnTouchAble);
    tool->setOnWillMoveTo(this, &P008_Heal::tool_OnMoving);
    tool->setOnMoveEnded(this, &P008_Heal::toolOnMoveEnded);
    saveToolStatus(tool);
}

void P008_Heal::toolOnTouchAble(ZQSprite* tool, const Touch& touch)
{
    const Tool kind = kindOf(tool);
    const bool isFood = kind == Tool::Food1 || kind == Tool::Food2;
    Common::sound.play("general:sfx_03");
    if (isFood || !isTicked(*tool))
        stopToolSpriteGuide();
    tool->setZOrder(kHeldZOrder);
    m_screwdriver->restoreSavedPosition();
    if (kind != Tool::Screwdriver && !isCageOpen())
        return askForScrewdriver();

    if (isFood)
        pointAt(kMouthHint);
    else if (!isTicked(*tool))
        tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));

    switch (kind) {
    case Tool::Screwdriver:
        return pickUpScrewdriver();
    case Tool::Saw:
        return pickUpSaw();
    case Tool::Strip:
        return pointAtLastOf(m_wounds);
    case Tool::Hanky:
        return pickUpHanky();
    case Tool::Food1:
        return;
    case Tool::Food2:
        return pickUpFood2();
    }
}

void P008_Heal::askForScrewdriver()
{
    m_screwdriver->runAction(forever(sequence(moveBy(0.3f, {0, 30}), moveBy(0.3f, {0, -30}))));
    m_screwdriverGlove->setVisible(true);
}

bool P008_Heal::tool_OnMoving(ZQSprite* tool)
{
    if (recordOf(tool).finished || (tool != m_screwdriver && !isCageOpen()))
        return false;
    switch (kindOf(tool)) {
    case Tool::Screwdriver:
        return moveScrewdriver();
    case Tool::Saw:
        return moveSaw();
    case Tool::Strip:
        return moveStrip();
    case Tool::Hanky:
        return moveHanky();
    case Tool::Food1:
        return !m_isFood2Held && moveFood(m_food1);
    case Tool::Food2:
        return moveFood(m_food2);
    }
    return false;
}

bool P008_Heal::moveToCloseUp(ZQSprite* tool, bool arrived, const std::string& layoutFile, layerJsonTag tag)
{
    MedicalRecord& record = recordOf(tool);
    if (record.state == heal_state::UnderWay) {
        tool->setVisible(false);
        return false;
    }
    if (arrived && showDialog(layoutFile, tag)) {
        stopPointing();
        record.state = heal_state::UnderWay;
    }
    return true;
}

void P008_Heal::toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& /*event*/)
{
    if (tool != m_screwdriver) {
        m_screwdriverGlove->setVisible(false);
        m_screwdriver->stopAllActions();
        m_screwdriver->restoreSavedPosition(0.1f);
    }
    switch (kindOf(tool)) {
    case Tool::Screwdriver:
    case Tool::Saw:
        showAtRest(tool);
        if (tool->isVisible() && !recordOf(tool).finished)
            sendHome(tool);
        return;
    case Tool::Hanky:
        return releaseHanky();
    case Tool::Food2:
        m_isFood2Held = false;
        return sendHome(tool);
    case Tool::Food1:
    case Tool::Strip:
        return sendHome(tool);
    }
}

void P008_Heal::sendHome(ZQSprite* tool)
{
    restoreMyToolStatus(tool, 0.3f, true);
    resetToolSpriteGuide();
}

void P008_Heal::onNotifyRestoreMyTool(ZQSprite* /*tool*/, MedicalRecord* /*record*/)
{
    Common::sound.play("general:sfx_04");
    stopPointing();
}

void P008_Heal::pointAt(Vec2 point)
{
    TTip::sharedTip()->start(point, kHintScale);
}

void P008_Heal::pointAtLastOf(const Targets& targets)
{
    if (ZQSprite* target = targets.lastVisible())
        pointAt(target->getContentRectInWorld().center());
}

void P008_Heal::stopPointing()
{
    TTip::sharedTip()->stop();
}
