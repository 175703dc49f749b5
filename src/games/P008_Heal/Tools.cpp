/*
 * Creates the six tools and gives them their common behaviour. The page's rules run before a
 * tool's own handlers: they hold back the other tools until the cage is open, and finished tools
 * from being dragged. The handlers then pass the work to the methods for the padlock, chain,
 * wounds, blots and foods. The screwdriver and the saw share moveToCloseUp, which hands the drag
 * over to a close-up.
 */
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

// A tool's node in the layout, the step it works for, and the point where its hint shows.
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
    // The touch settings, rules and default handlers are all set before the first tool is added.
    m_tools.setTouching({.priority = std::nullopt, .isAnnounced = false, .releasesOnlyFromADrag = true});
    m_tools.setRules({.pickUp =
                          [this](Tool& tool, const Touch& touch) {
                              toolOnTouchAble(&tool.sprite(), touch);
                              // The touch itself is always answered, with a sound and perhaps a
                              // call for the screwdriver, even when the tool may not be used.
                              return mayBeUsed(tool);
                          },
                      // A finished tool, or one that must wait for the cage, does not follow the finger.
                      .drag = [this](Tool& tool, ZQTouchEvent&) -> std::optional<bool> {
                          // No answer here leaves the decision to the tool's own drag handler.
                          if (!tool.isDone() && mayBeUsed(tool))
                              return std::nullopt;
                          return false;
                      },
                      .release =
                          [this](Tool& tool, ZQTouchEvent& event) {
                              toolOnMoveEnded(&tool.sprite(), event);
                              return true;
                          }});
    // A tool that has no release of its own goes home, and the idle hint starts again; it lands as in the tray.
    ToolHandlers handlers{.release = [this](Tool& tool, ZQTouchEvent&) { sendHomeAndHint(tool); }};
    handlers.landed = trayHandlers<ToolHandlers>().landed;
    m_tools.setHandlers(std::move(handlers));
    LayoutParts parts(*m_sceneJson);
    // The screwdriver and the saw make way for their close-ups, and do not go home from them.
    const auto homeUnlessAway = [this](Tool& tool, ZQTouchEvent&) {
        // The picture goes back to the resting one even when the tool is hidden, so that it is
        // right when the tool shows again.
        showAtRest(tool);
        // A hidden tool has given way to its close-up, and the close-up's end sends it home.
        if (tool.sprite().isVisible() && !tool.isDone())
            sendHomeAndHint(tool);
    };
    m_screwdriver = initTool(parts, Kind::Screwdriver,
                             {.pickUp = [this](Tool&, const Touch&) { pickUpScrewdriver(); },
                              .drag = [this](Tool&, ZQTouchEvent&) { return moveScrewdriver(); },
                              .release = homeUnlessAway});
    m_door = parts.sprite("door_1");
    m_openDoors = {parts.sprite("cage_left"), parts.sprite("cage_right")};
    m_saw = initTool(parts, Kind::Saw,
                     {.pickUp = [this](Tool&, const Touch&) { pickUpSaw(); },
                      .drag = [this](Tool&, ZQTouchEvent&) { return moveSaw(); },
                      .release = homeUnlessAway});
    m_fetter = parts.sprite("fetter_1");
    m_strip = initTool(parts, Kind::Strip,
                       {.pickUp = [this](Tool&, const Touch&) { pointAtMiddleOf(m_wounds.lastVisible()); },
                        .drag = [this](Tool&, ZQTouchEvent&) { return moveStrip(); }});
    initDisease(parts);
    m_hanky = initTool(parts, Kind::Hanky,
                       {.pickUp = [this](Tool&, const Touch&) { pickUpHanky(); },
                        .drag = [this](Tool&, ZQTouchEvent&) { return moveHanky(); },
                        .release = [this](Tool&, ZQTouchEvent&) { releaseHanky(); }});
    initBlots(parts);
    initFeeding(parts);
    // The foods are not tested by name, because initFeeding reports them through parts.
    if (!parts.areAllThere() || !m_screwdriver || !m_saw || !m_strip || !m_hanky)
        return false;
    addFirstToolHint();
    return true;
}

Tool* P008_Heal::initTool(LayoutParts& parts, Kind kind, ToolHandlers handlers)
{
    // The kind is the index, so Kind and kTools must keep the same order.
    const ToolPlace& place = kTools[static_cast<int>(kind)];
    return m_tools.add(parts, place.node,
                       {.step = place.step, .mayShake = kind == Kind::Screwdriver, .hintPoint = place.glovePoint},
                       std::move(handlers));
}

void P008_Heal::addFirstToolHint()
{
    m_screwdriverGlove = ZQSprite::createOrBlank(glove::kPicture);
    m_screwdriverGlove->setPosition(m_screwdriver->sprite().getPosition() + Vec2{-30, 120});
    m_screwdriverGlove->setRotation(200);
    m_screwdriverGlove->setScale(0.8f);
    // Shown by askForScrewdriver only, when another tool is touched too early.
    m_screwdriverGlove->setVisible(false);
    m_sceneJson->addChild(m_screwdriverGlove, 100);
}

void P008_Heal::toolOnTouchAble(ZQSprite* tool, const Touch& touch)
{
    const bool isFood = tool == m_food1.sprite || tool == m_food2.sprite;
    Common::sound.play("general:sfx_03");
    // A ticked tool leaves the idle hint running, since it does no more work; a food stops it in
    // any case.
    if (isFood || !isTicked(*tool))
        stopToolSpriteGuide();
    tool->setZOrder(kHeldZOrder);
    // The screwdriver may still be bobbing from an earlier call; a new bob has to start from its
    // proper place.
    m_screwdriver->sprite().restoreSavedPosition();
    if (tool != &m_screwdriver->sprite() && !isCageOpen())
        askForScrewdriver();
    else if (isFood)
        pointAt(kMouthHint);
    else if (!isTicked(*tool))
        tool->runAction(moveTo(0.1f, tool->locationInParent(touch)));
}

void P008_Heal::askForScrewdriver()
{
    // Up 30 and down 30, without end; toolOnMoveEnded stops it by sending the screwdriver home.
    m_screwdriver->sprite().runAction(forever(sequence(moveBy(0.3f, {0, 30}), moveBy(0.3f, {0, -30}))));
    m_screwdriverGlove->setVisible(true);
}

bool P008_Heal::moveToCloseUp(Tool& tool, bool arrived, const std::string& layoutFile, layerJsonTag tag)
{
    MedicalRecord& record = tool.record();
    // Checked first, so that further moves of the same drag do not load the close-up again. The
    // move that opens it still returns true; the next one hides the tool and returns false.
    if (record.state == heal_state::UnderWay) {
        tool.sprite().setVisible(false);
        return false;
    }
    // If the close-up cannot be shown, the state stays as it was, and the next move at the same
    // place tries again.
    if (arrived && showDialog(layoutFile, tag)) {
        stopPointing();
        record.state = heal_state::UnderWay;
    }
    return true;
}

void P008_Heal::toolOnMoveEnded(ZQSprite* tool, ZQTouchEvent& /*event*/)
{
    // The screwdriver is left out, because its own release handler decides whether it goes home.
    if (tool != &m_screwdriver->sprite()) {
        m_screwdriverGlove->setVisible(false);
        // It stops bobbing and is put back in its place, unheard.
        m_tools.sendHome(*m_screwdriver, 0.1f, false, false);
    }
}

void P008_Heal::onNotifyRestoreMyTool(ZQSprite* /*tool*/, MedicalRecord* /*record*/)
{
    Common::sound.play("general:sfx_04");
    // The tool is back, so the pointer to its target has no more use.
    stopPointing();
}

void P008_Heal::sendHomeAndHint(Tool& tool)
{
    m_tools.sendHome(tool);
    resetToolSpriteGuide();
}
