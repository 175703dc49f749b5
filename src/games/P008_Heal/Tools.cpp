#include "core/content/StepNames.h"
#include "core/page/Glove.h"
#include "engine/actions/Actions.h"
#include "games/P008_Heal/P008_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "games/common/Steps.h"
#include "services/Common.h"

using namespace engine;

namespace {

struct ToolPlace {
    const char* node = nullptr;
    const char* step = nullptr;
    Vec2 glovePoint;
};

/// In the order of the tools' kinds.
constexpr ToolPlace kTools[] = {
    {"screwdriver", steps::kOpenLock, {610, 380}}, {"saw", steps::kExpellingChain, {760, 330}},
    {"strip", steps::kCutNurse, {610, 380}},       {"hanky", steps::kCleaningBlot, {610, 380}},
    {"food_1", steps::kFood1, {660, 400}},         {"food_2", steps::kFood2, {660, 400}},
};

constexpr Vec2 kMouthHint{660, 400};
constexpr int kHeldZOrder = 10;

} // namespace

bool P008_Heal::initTools()
{
    m_tools.setTouching({.swallows = false, .isAnnounced = false, .releasesOnlyFromADrag = true});
    m_tools.setHandlers({.pickUp = [this](Tool& tool, const Touch& touch) { pickUpTool(tool, touch); },
                         .drag = [this](Tool& tool, ZQTouchEvent&) { return dragTool(tool); },
                         .release = [this](Tool& tool, ZQTouchEvent&) { releaseTool(tool); },
                         .landed =
                             [](Tool&) {
                                 Common::sound.play("general:sfx_04");
                                 stopPointing();
                             }});
    LayoutParts parts(*m_sceneJson);
    m_screwdriver = initTool(parts, Kind::Screwdriver);
    m_door = parts.sprite("door_1");
    m_openDoors = {parts.sprite("cage_left"), parts.sprite("cage_right")};
    m_saw = initTool(parts, Kind::Saw);
    m_fetter = parts.sprite("fetter_1");
    m_strip = initTool(parts, Kind::Strip);
    initDisease(parts);
    m_hanky = initTool(parts, Kind::Hanky);
    initBlots(parts);
    initFeeding(parts);
    if (!parts.areAllThere() || !m_screwdriver || !m_saw || !m_strip || !m_hanky)
        return false;
    addFirstToolHint();
    return true;
}

Tool* P008_Heal::initTool(LayoutParts& parts, Kind kind)
{
    const ToolPlace& place = kTools[static_cast<int>(kind)];
    return m_tools.add(parts, place.node,
                       {.kind = static_cast<int>(kind),
                        .step = place.step,
                        .mayShake = kind == Kind::Screwdriver,
                        .hintPoint = place.glovePoint});
}

void P008_Heal::addFirstToolHint()
{
    m_screwdriverGlove = ZQSprite::createOrBlank(glove::kPicture);
    m_screwdriverGlove->setPosition(m_screwdriver->sprite().getPosition() + Vec2{-30, 120});
    m_screwdriverGlove->setRotation(200);
    m_screwdriverGlove->setScale(0.8f);
    m_screwdriverGlove->setVisible(false);
    m_sceneJson->addChild(m_screwdriverGlove, 100);
}

void P008_Heal::pickUpTool(Tool& tool, const Touch& touch)
{
    ZQSprite& sprite = tool.sprite();
    const Kind kind = tool.kind<Kind>();
    const bool isFood = kind == Kind::Food1 || kind == Kind::Food2;
    Common::sound.play("general:sfx_03");
    if (isFood || !isTicked(sprite))
        stopToolSpriteGuide();
    sprite.setZOrder(kHeldZOrder);
    m_screwdriver->sprite().restoreSavedPosition();
    if (kind != Kind::Screwdriver && !isCageOpen())
        return askForScrewdriver();

    if (isFood)
        pointAt(kMouthHint);
    else if (!isTicked(sprite))
        sprite.runAction(moveTo(0.1f, sprite.locationInParent(touch)));

    switch (kind) {
    case Kind::Screwdriver:
        return pickUpScrewdriver();
    case Kind::Saw:
        return pickUpSaw();
    case Kind::Strip:
        return pointAtMiddleOf(m_wounds.lastVisible());
    case Kind::Hanky:
        return pickUpHanky();
    case Kind::Food1:
        return;
    case Kind::Food2:
        return pickUpFood2();
    }
}

void P008_Heal::askForScrewdriver()
{
    m_screwdriver->sprite().runAction(forever(sequence(moveBy(0.3f, {0, 30}), moveBy(0.3f, {0, -30}))));
    m_screwdriverGlove->setVisible(true);
}

bool P008_Heal::dragTool(Tool& tool)
{
    if (tool.isDone() || (&tool != m_screwdriver && !isCageOpen()))
        return false;
    switch (tool.kind<Kind>()) {
    case Kind::Screwdriver:
        return moveScrewdriver();
    case Kind::Saw:
        return moveSaw();
    case Kind::Strip:
        return moveStrip();
    case Kind::Hanky:
        return moveHanky();
    case Kind::Food1:
        return !m_isFood2Held && moveFood(m_food1);
    case Kind::Food2:
        return moveFood(m_food2);
    }
    return false;
}

bool P008_Heal::moveToCloseUp(Tool& tool, bool arrived, const std::string& layoutFile, layerJsonTag tag)
{
    MedicalRecord& record = tool.record();
    if (record.state == heal_state::UnderWay) {
        tool.sprite().setVisible(false);
        return false;
    }
    if (arrived && showDialog(layoutFile, tag)) {
        stopPointing();
        record.state = heal_state::UnderWay;
    }
    return true;
}

void P008_Heal::releaseTool(Tool& tool)
{
    if (&tool != m_screwdriver) {
        m_screwdriverGlove->setVisible(false);
        m_screwdriver->sprite().stopAllActions();
        m_screwdriver->sprite().restoreSavedPosition(0.1f);
    }
    switch (tool.kind<Kind>()) {
    case Kind::Screwdriver:
    case Kind::Saw:
        showAtRest(tool);
        if (!tool.sprite().isVisible() || tool.isDone())
            return;
        break;
    case Kind::Hanky:
        return releaseHanky();
    case Kind::Food2:
        m_isFood2Held = false;
        break;
    case Kind::Food1:
    case Kind::Strip:
        break;
    }
    m_tools.sendHome(tool);
    resetToolSpriteGuide();
}
