/*
 * Registers the tools of the page and sends each touch, drag and release to the method for the
 * tool's kind. A touch first passes the askFor checks, which keep the order of the steps: a tool
 * taken too early does no work, and the one that must come first bobs while a glove points at it.
 * The release undoes that reminder before the tool's own release runs. initTools has to succeed
 * before the touch methods run, since they use m_saw, m_scissor and m_hintGlove without testing
 * them.
 */
#include "core/content/StepNames.h"
#include "core/page/Glove.h"
#include "engine/actions/Actions.h"
#include "games/P009_Heal/P009_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "games/common/Steps.h"
#include "services/Common.h"

using namespace engine;

namespace {

// Constants for one kind of tool. kFacts is indexed by the kind's number, so a new kind needs its
// row at the same place, even an empty one.
struct Facts {
    const char* step = "";
    Vec2 hintPoint;
};

/// In the order of the kinds.
constexpr Facts kFacts[] = {
    {steps::kSawLine, {640, 680}}, {steps::kCutNet, {610, 380}}, {},
    {steps::kForceps, {810, 280}}, {steps::kForceps2},           {steps::kLaser, {610, 380}},
};

constexpr int kHeldZOrder = 10;
/// A tool that bobbed in the tray to be taken first is back in its place, unheard, in this time.
constexpr float kSecondsBackInPlace = 0.1f;
constexpr Vec2 kGloveOffset{-30, 120};
/// Where the glove asks for the scissors while they are at work on the net.
constexpr Vec2 kScissorsAtWork{660, 200};

} // namespace

bool P009_Heal::initTools()
{
    LayoutParts parts(*m_jsonLayer);
    m_tools.setHandlers({.pickUp = [this](Tool& tool, const Touch& touch) { toolOnTouchAble(tool, touch); },
                         .drag = [this](Tool& tool, ZQTouchEvent& event) { return tool_OnMoving(tool, event); },
                         .release = [this](Tool& tool, ZQTouchEvent&) { toolOnMoveEnded(tool); },
                         .landed = [](Tool&) { Common::sound.play("general:sfx_04"); }});

    m_saw = addTool(parts, "handsaw", Kind::Saw);
    m_rope = parts.sprite("net1_3");
    m_sawHere = parts.sprite("dashed_0");
    m_fishingTackle = {parts.sprite("hook1"), parts.sprite("hook2")};
    m_scene1 = parts.node("scene1");
    m_scene2 = parts.node("scene2");

    m_scissor = addTool(parts, "scissor", Kind::Scissor);
    m_dashed = parts.sprite("dashed");
    ZQSprite* scissor2 = parts.sprite("scissor2");
    m_netHalves = {NetHalf{.sprite = parts.sprite("net2_2"), .speedX = -200, .speedY = -10, .turn = -1},
                   NetHalf{.sprite = parts.sprite("net2_1"), .speedX = 200, .speedY = -10, .turn = 1}};

    m_hook = parts.sprite("hook_1");
    m_hookSore = parts.sprite("crocodile_3");
    m_healing = parts.sprite("healing");
    m_pen = parts.child(parts.node("laserLayer"), 50763);
    m_beam = parts.sprite("laser02");
    m_beamEnd = parts.node<ZQLayer>("touchLayer");
    initRedWound(parts);
    // m_rope, scissor2 and others looked up above are used below without a test, so a missing part
    // has to end the set-up here.
    if (!parts.areAllThere())
        return false;

    m_rope->saveCurrentPosition();
    m_scene2->setVisible(false);
    m_dashed->setVisible(false);
    placeScissor2();
    // Added without addTool: it is given no step and no hint point, and its tag has to be set
    // here.
    m_scissor2 = m_tools.add(scissor2, {.kind = static_cast<int>(Kind::Scissor2)});
    if (m_scissor2)
        scissor2->setUserTag(static_cast<float>(Kind::Scissor2));
    m_forceps = addTool(parts, "forceps", Kind::Forceps);
    m_laser = addTool(parts, "laserLayer", Kind::Laser);
    m_beam->setVisible(false);
    if (!m_saw || !m_scissor || !m_scissor2 || !m_forceps || !m_laser)
        return false;
    m_scissor2->sprite().setOnMoving([this](ZQTouchEvent& event) { toolMoving(event); });
    // The glove is placed by the saw's home, so this has to come after the test for missing tools.
    addHintGlove();
    return true;
}

Tool* P009_Heal::addTool(LayoutParts& parts, std::string_view name, Kind kind)
{
    const Facts& facts = kFacts[static_cast<int>(kind)];
    ZQSprite* sprite = parts.sprite(name);
    if (!sprite)
        return nullptr;
    Tool* tool = m_tools.add(sprite, {.kind = static_cast<int>(kind),
                                      .step = facts.step,
                                      .mayShake = kind == Kind::Saw,
                                      .hintPoint = facts.hintPoint});
    if (tool)
        tool->sprite().setUserTag(static_cast<float>(kind));
    return tool;
}

void P009_Heal::addHintGlove()
{
    m_hintGlove = ZQSprite::createOrBlank(glove::kPicture);
    m_hintGlove->setPosition(m_saw->home() + kGloveOffset);
    m_hintGlove->saveCurrentPosition();
    m_hintGlove->setRotation(200);
    m_hintGlove->setScale(0.8f);
    m_hintGlove->setVisible(false);
    m_jsonLayer->addChild(m_hintGlove, 100);
}

void P009_Heal::toolOnTouchAble(Tool& tool, const Touch& touch)
{
    ZQSprite& sprite = tool.sprite();
    sprite.setZOrder(kHeldZOrder);
    // The checks run in the order of the work and stop at the first that asks: a laser touched
    // before anything is done makes the saw bob, not the scissors. The touch then ends here, and
    // the tool does not move to the finger.
    if (askForSaw(tool) || askForScissor(tool) || (tool.is(static_cast<int>(Kind::Laser)) && askForForceps()))
        return;
    if (!tool.is(static_cast<int>(Kind::Scissor2)) && !tool.is(static_cast<int>(Kind::HookForceps)) &&
        !isTicked(sprite))
        sprite.runAction(moveTo(0.1f, sprite.locationInParent(touch)));

    switch (tool.kind<Kind>()) {
    case Kind::Saw:
        return pickUpSaw();
    case Kind::Scissor:
        return pickUpScissor();
    case Kind::Scissor2:
        return pickUpScissor2(touch);
    case Kind::Forceps:
        if (!tool.isDone())
            pointAt(kFacts[static_cast<int>(Kind::Forceps)].hintPoint);
        return;
    case Kind::HookForceps:
        return pickUpHookForceps();
    case Kind::Laser:
        return pickUpLaser();
    }
}

bool P009_Heal::askForSaw(Tool& tool)
{
    if (&tool == m_saw || isDone(steps::kSawLine))
        return false;
    ZQSprite& saw = m_saw->sprite();
    // The saw may have been left across the rope by an earlier release. It goes back to the tray
    // in no time, and with m_isSawInPlace cleared it is set across the rope anew.
    m_tools.sendHome(*m_saw, 0, true, false);
    saw.setEnabled(true, true);
    m_isSawInPlace = false;
    bob(saw);
    m_hintGlove->setVisible(true);
    return true;
}

bool P009_Heal::askForScissor(Tool& tool)
{
    const bool asks = tool.is(static_cast<int>(Kind::Forceps)) || tool.is(static_cast<int>(Kind::Laser));
    if (!asks || isDone(steps::kCutNet))
        return false;
    ZQSprite& scissor = m_scissor->sprite();
    // Hidden scissors are at work on the net, so the glove points there, turned to 90 until
    // toolOnMoveEnded sets 180.
    if (scissor.isVisible()) {
        m_hintGlove->setPosition(scissor.getSavedPosition() + kGloveOffset);
    } else {
        m_hintGlove->setPosition(kScissorsAtWork);
        m_hintGlove->setRotation(90);
    }
    m_hintGlove->setVisible(true);
    putScissorBack(0);
    // Has to follow putScissorBack, which stops the scissor's actions and would end the bob.
    bob(scissor);
    return true;
}

// Stopped on its way to the cut line, the scissor would stay locked for good: it may be taken again.
void P009_Heal::stopScissor()
{
    ZQSprite& scissor = m_scissor->sprite();
    scissor.stopAllActions();
    scissor.setEnabled(true, true);
}

// Hidden, the scissors' skeleton cuts the net in their stead, and they fly home from where it ends.
void P009_Heal::putScissorBack(float seconds)
{
    stopScissor();
    if (m_scissor->sprite().isVisible())
        m_tools.sendHome(*m_scissor, seconds, true, false);
}

void P009_Heal::bob(ZQSprite& tool)
{
    // A tool that has done its work stops at the end of a bob.
    tool.runAction(forever(sequence(moveBy(0.3f, {0, 30}), moveBy(0.3f, {0, -30}), call([](Node& node) {
                                        // Up 30 and down 30 cancel out, so a stop here leaves the
                                        // tool at the height where the bob began.
                                        if (isTicked(node))
                                            node.stopAllActions();
                                    }))));
}

void P009_Heal::blinkForever(Node& node)
{
    // One round takes 0.8 s. show() has to lead it, because the round before ended with hide(),
    // and fading in changes the opacity, not the visibility.
    node.runAction(forever(sequence(show(), fadeIn(0.2f), delay(0.2f), fadeOut(0.2f), hide(), delay(0.2f))));
}

bool P009_Heal::tool_OnMoving(Tool& tool, ZQTouchEvent& event)
{
    switch (tool.kind<Kind>()) {
    case Kind::Saw:
        return sawRope();
    case Kind::Scissor:
        return moveScissor();
    case Kind::Scissor2:
        // Scissor2 is driven by toolMoving, which initTools hooks to the sprite itself.
        return false;
    case Kind::Forceps:
        return moveForceps();
    case Kind::HookForceps:
        return pullHook(event);
    case Kind::Laser:
        return moveLaser();
    }
    return false;
}

void P009_Heal::toolOnMoveEnded(Tool& tool)
{
    stopPointing();
    m_hintGlove->setVisible(false);
    m_hintGlove->setRotation(180);
    // A saw still at work on the rope is passed over, because releaseSaw leaves it there for the
    // next touch.
    if (&tool != m_saw || record(steps::kSawLine).state != heal_state::UnderWay)
        resetToolSpriteGuide();
    // Once the rope is sawn the saw is on its way home, and nothing may stop it.
    if (&tool != m_saw && !isDone(steps::kSawLine))
        m_tools.sendHome(*m_saw, kSecondsBackInPlace, true, false);
    // Ends the bob that askForScissor started; hidden scissors are stopped but not sent home.
    if (&tool != m_scissor && !isDone(steps::kCutNet))
        putScissorBack(kSecondsBackInPlace);

    switch (tool.kind<Kind>()) {
    case Kind::Saw:
        return releaseSaw();
    case Kind::Scissor:
        return releaseScissor();
    case Kind::Forceps:
        return releaseForceps();
    case Kind::Laser:
        return releaseLaser();
    case Kind::Scissor2:
    case Kind::HookForceps:
        return;
    }
}
