/*
 * Mends the engine in a close-up where wire ends of the same colour are brought together. Dragging
 * the lead onto the engine opens it; the layout is loaded and its six ends prepared on the first
 * opening, and later ones reuse it. Each join takes two ends off m_looseEnds and off the record's
 * count, and the last one finishes the step and closes the close-up after a pause. The lead stays
 * locked from the opening until it goes home, by finishWiring or by leaveWiring.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/system/Log.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

// The name is also the stem for the loose pieces: "red" is the joined wire, "red1" and "red2" are
// its two halves.
struct Wire {
    const char* name;
    const char* sparks;
};

/// An end's tag is its colour's place here.
constexpr Wire kWires[] = {
    {"red", "particles/HongDian.plist"}, {"green", "particles/LvDian.plist"}, {"blue", "particles/LanDian.plist"}};

constexpr const char* kSparkSound = "P013:spark";
constexpr int kDialogPriority = -128;
// The lower number comes first: the left ends, then the dialog and the right ends at -128, then
// the layout at -112 and the tools at -111.
constexpr int kLeftEndPriority = -100001;
constexpr float kJoiningDistance = 30;
constexpr float kJoiningSeconds = 0.5f;
constexpr float kSecondsToAdmire = 2.6f;

} // namespace

bool P013_FixCar::initEngine()
{
    LayoutParts parts(*m_jsonLayer);
    m_engine = parts.sprite("engine");
    m_smoke = parts.made(ParticleSystem::create("particles/smoke1.plist"));
    if (!parts.areAllThere())
        return false;
    m_smoke->setPosition(m_engine->getContentSize().center());
    m_smoke->setScale(3);
    m_smoke->setDuration(ParticleSystem::kEndless);
    // As a child of the engine, the smoke is hidden along with it in finishWiring.
    m_engine->addChild(m_smoke);
    return true;
}

void P013_FixCar::moveLead()
{
    // The order counts: showDialog runs when the lead touches the engine, and not again while the
    // wiring is open. If it fails, the flag stays false and the next move tries again.
    if (m_wasWiringOpened || !isOneCollideWithOne(&m_lead->sprite(), m_engine) || !showDialog())
        return;
    stopPointing();
    m_tools.lock(*m_lead, true);
    m_wasWiringOpened = true;
}

void P013_FixCar::releaseLead()
{
    // With the close-up open, the lead waits where it is for finishWiring or leaveWiring to send
    // it home.
    if (m_wasWiringOpened)
        return;
    playPutDown();
    m_tools.sendHome(*m_lead);
}

bool P013_FixCar::showDialog()
{
    // Left by the back key, it opens again with the wires joined so far.
    if (m_wiring.layout()) {
        m_wiring.show(*this);
        return true;
    }
    if (!m_wiring.load("game/json/P013_LeadLines.json"))
        return false;
    if (!initEngineLine()) {
        // Not kept: the next try loads it afresh.
        m_wiring = {};
        return false;
    }
    m_wiring.setOnBackKey([this] { leaveWiring(); });
    // Ahead of the tools, but behind the end dialog's OK.
    m_wiring.layout()->touchPriority = kToolPriority - 1;
    m_wiring.dialog()->setNewTouchPriority(kDialogPriority);
    m_wiring.show(*this);
    return true;
}

bool P013_FixCar::initEngineLine()
{
    LayoutParts parts(*m_wiring.layout());
    const int colours = static_cast<int>(std::size(kWires));
    const Targets left = parts.numbered("left", colours);
    const Targets right = parts.numbered("right", colours);
    // Looked up here just to prove that they exist, since joinWire uses what it finds without a
    // check.
    for (const Wire& wire : kWires) {
        parts.sprite(wire.name);
        parts.numbered(wire.name, 2);
    }
    if (!parts.areAllThere())
        return false;
    // Each end keeps the priority and the swallowing that it is given.
    m_wireEnds.setTouching({.priority = std::nullopt, .swallows = std::nullopt, .isAnnounced = false});
    m_wireEnds.setHandlers({
        .pickUp = [this](Tool& end, const Touch& touch) { lineOnTouchAble(&end.sprite(), touch); },
        .drag = [this](Tool& end, ZQTouchEvent&) { return lineOnTouchMoving(&end.sprite()); },
        .release = [this](Tool& end, ZQTouchEvent&) { lineOnTouchEnded(end); },
    });
    bool areAllEnds = true;
    for (int colour = 0; colour < colours; ++colour) {
        // The call stands before the &&, so a failure does not keep the remaining ends from being
        // added.
        areAllEnds = addWireEnd(left.at(colour), colour, true) && areAllEnds;
        areAllEnds = addWireEnd(right.at(colour), colour, false) && areAllEnds;
    }
    return areAllEnds;
}

bool P013_FixCar::addWireEnd(ZQSprite* end, int colour, bool isLeft)
{
    end->setTag(colour);
    // The end is an unseen handle; what the player sees there is the spark that lineOnTouchAble
    // adds to it.
    end->setOpacity(0);
    end->touchPriority = isLeft ? kLeftEndPriority : kDialogPriority;
    end->swallowTouches = !isLeft;
    end->clickAble = true;
    if (!m_wireEnds.add(end, {}))
        return false;
    m_looseEnds.add(end);
    return true;
}

void P013_FixCar::lineOnTouchAble(ZQSprite* end, const Touch& touch)
{
    Common::sound.play(kSparkSound);
    end->stopAllActions();
    end->runAction(moveTo(0.1f, end->locationInParent(touch)));
    m_sparks = ParticleSystem::create(kWires[end->getTag()].sparks);
    if (!m_sparks)
        return;
    m_sparks->setPosition(end->getContentSize().center());
    m_sparks->setScale(5);
    end->addChild(m_sparks);
}

bool P013_FixCar::lineOnTouchMoving(ZQSprite* end)
{
    if (isTimeOver()) {
        stopSparks();
        return false;
    }
    // A mate is another loose end with the same colour tag, less than 30 away; at exactly 30 they
    // do not join yet.
    const auto isItsMate = [end](ZQSprite& other) {
        return &other != end && other.getTag() == end->getTag() && GetDistance(end, &other) < kJoiningDistance;
    };
    if (ZQSprite* mate = m_looseEnds.firstWhere(isItsMate)) {
        // Both leave the list before the join, so the rest of this drag cannot join them again and
        // lower the count twice.
        m_looseEnds.remove(mate);
        m_looseEnds.remove(end);
        joinWire(end->getTag());
    }
    return true;
}

void P013_FixCar::joinWire(int colour)
{
    log::debug("CONNECTED!!!!!!!!!!!!!!!!");
    const std::string name = kWires[colour].name;
    // The halves fade out in the same 0.5 s in which the whole wire fades in.
    for (const char* piece : {"1", "2"})
        m_wiring.layout()->find(name + piece)->runAction(fadeTo(kJoiningSeconds, 0));
    Node* joined = m_wiring.layout()->find(name);
    joined->setVisible(true);
    // Set to 0 before the fade, or the wire would show at once in full.
    joined->setOpacity(0);
    joined->runAction(fadeIn(kJoiningSeconds));
    if (m_sparks)
        m_sparks->setVisible(false);
    // Counted in ends: 6, 4, 2, and 0 with the third wire.
    if ((repair(kCarLine).count -= 2) <= 0)
        finishWiring();
}

void P013_FixCar::finishWiring()
{
    stopSparks();
    m_lead->sprite().setAnchorPoint(kMiddle);
    m_tools.sendHome(*m_lead);
    playPutDown();
    particleComplete();
    // The close-up stays for 2.6 s so that the result can be seen, while the step is finished at
    // once. In between, leaveWiring and lineOnTouchEnded do nothing to the wiring because the
    // record is finished.
    runAction(after(kSecondsToAdmire, [this] { right1Complete(); }));
    m_smoke->stop();
    m_engine->setVisible(false);
    m_steps.finish(kCarLine);
}

void P013_FixCar::particleComplete()
{
    addParticleEffect("particles/donebig.plist", m_winSize.center() - Vec2{0, 100}, m_wiring.layout());
}

void P013_FixCar::right1Complete()
{
    m_wiring.close();
    m_tools.showTick(*m_lead);
}

// Let go unjoined, the end slides home; taken again on its way, it stays in the finger.
void P013_FixCar::lineOnTouchEnded(Tool& end)
{
    stopSparks();
    // After the last join or the end of the time, an end stays where it was let go.
    if (isTimeOver() || repair(kCarLine).finished)
        return;
    m_wireEnds.sendHome(end, Toolbox::kFlightSeconds, true);
}

void P013_FixCar::stopSparks()
{
    Common::sound.stop(kSparkSound);
    if (m_sparks)
        m_sparks->stop();
}

// Once the last wire is joined, the close-up ends by itself.
void P013_FixCar::leaveWiring()
{
    if (repair(kCarLine).finished)
        return;
    stopSparks();
    m_wiring.close();
    // Together with the unlocking, this lets moveLead open the wiring again. The record's count
    // and m_looseEnds are left alone, so the joined wires stay joined.
    m_wasWiringOpened = false;
    m_tools.lock(*m_lead, false);
    m_tools.sendHome(*m_lead);
}
