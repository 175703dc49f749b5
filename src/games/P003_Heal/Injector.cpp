/*
 * Swaps the dragged injector for a second one, built once in initInjector, which appears on the
 * blister that was hit. The child draws its plunger, whose state goes from Reset through Drawing
 * to Drawn and is kept in the plunger's user tag, while the blister shrinks with the distance
 * left. removeBladder then counts the blister off, resets the second injector and brings the tool
 * back. m_currentBlister is set from the hit until the plunger is drawn.
 */
#include "core/content/StepNames.h"
#include "core/page/Glove.h"
#include "engine/actions/Actions.h"
#include "games/P003_Heal/P003_Heal.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kBlisters = 4;
constexpr int kInjectorZOrder = 100;

/// The injector's pieces, in its own space.
struct Piece {
    // Serves as the z-order too, so the plunger lies between the back and the front of the barrel,
    // and the glove above them all.
    int tag;
    std::string_view picture;
    Vec2 position;
};
constexpr Piece kBarrelBack{1, "game/P003/injector_5.png", {66, 48}};
constexpr Piece kPlunger{2, "game/P003/injector_3.png", {76, 37}};
constexpr Piece kBarrelFront{3, "game/P003/injector_4.png", {66, 50}};
constexpr Piece kGlove{4, glove::kPicture, {50, -30}};
constexpr Vec2 kGloveDragTo{77, -70};

/// The plunger is drawn along a line to this point; past kDrawnX the blister is empty.
constexpr Vec2 kPlungerEnd{110, -14};
constexpr float kDrawnX = 105;
constexpr float kPlungerSlope = -1.4281479671545394f;
constexpr std::int64_t kPlungerStepMillis = 100;
constexpr float kHitRadius = 20;

enum class Plunger { Reset = 0, Drawing = 1, Drawn = 2 };

Plunger stateOf(const ZQSprite* plunger)
{
    return static_cast<Plunger>(static_cast<int>(plunger->getUserTag()));
}

void setState(ZQSprite* plunger, Plunger state)
{
    plunger->setUserTag(static_cast<float>(state));
}

ZQSprite* addPiece(ZQSprite* injector, const Piece& piece)
{
    ZQSprite* sprite = ZQSprite::createOrBlank(piece.picture);
    sprite->setPosition(piece.position);
    injector->addChild(sprite, piece.tag, piece.tag);
    return sprite;
}

} // namespace

void P003_Heal::initBladders()
{
    m_blisters = numberedWhileThere("bladder", kBlisters);
    initInjector();
}

void P003_Heal::initInjector()
{
    m_injector = ZQSprite::createOrBlank("game/P003/injector_2.png");
    m_injector->setVisible(false);
    m_sceneJson->addChild(m_injector, kInjectorZOrder);
    addPiece(m_injector, kBarrelBack);
    m_plunger = addPiece(m_injector, kPlunger);
    addPiece(m_injector, kBarrelFront);
    m_plungerGlove = addPiece(m_injector, kGlove);
    m_plungerGlove->setRotation(90);
    m_plungerGlove->setScale(0.8f);
    m_plungerGlove->setVisible(false);

    m_plunger->noClickMoveEffect();
    setState(m_plunger, Plunger::Reset);
    m_plunger->saveCurrentPosition();
    m_plunger->setOnTouchAble(this, &P003_Heal::myInjectorStart);
    m_plunger->setOnMoving(this, &P003_Heal::myInjectorEnd);
    m_plungerPosition = m_plunger->getSavedPosition();
}

void P003_Heal::moveInjector(ZQSprite* injector)
{
    const MedicalRecord& record = *recordOf(injector);
    // One blister at a time: the state stays under way until removeBladder sets it back or
    // finishes the step.
    if (record.finished || record.state == heal_state::UnderWay)
        return;
    const Size size = injector->getContentSize();
    // The tip lies half the height to the left of the middle and half the width below it. For a
    // tool 40 wide and 100 high that is (-50, -20).
    const Vec2 tip = ZQUtils::calculateAABBInWorld(injector).center() + Vec2{-size.height / 2, -size.width / 2};
    ZQSprite* hit = m_blisters.firstWhere([&](ZQSprite& blister) {
        return isOneCollideWithOne(tip, ZQUtils::calculateAABBInWorld(&blister).center(), kHitRadius);
    });
    if (!hit)
        return;

    recordOf(injector)->state = heal_state::UnderWay;
    stopTipArrow();
    m_currentBlister = hit;
    m_plunger->restoreSavedPosition();
    m_plungerPosition = m_plunger->getSavedPosition();
    const Size body = m_injector->getContentSize();
    // The opposite of the offset used for the tip, so that the second injector's tip points at the
    // blister.
    m_injector->setPosition(hit->getPosition() + Vec2{body.height / 2, body.width / 2});
    m_injector->setRotation(injector->getRotation());
    m_injector->setZOrder(injector->getZOrder());
    m_injector->setVisible(true);
    // The hint waits 2 seconds, and myInjectorStart cancels it if the child takes the plunger
    // sooner.
    scheduleOnce(&P003_Heal::addInjectorTip, 2.f);
    injector->setVisible(false);
    setToolsEnabled(false);
}

void P003_Heal::addInjectorTip()
{
    // The injector may have been put away before the delay ran out.
    if (!m_injector->isVisible())
        return;
    m_plungerGlove->setVisible(true);
    m_plungerGlove->setOpacity(0);
    tipHandAction(m_plungerGlove, kGlove.position, kGloveDragTo);
}

void P003_Heal::myInjectorStart(ZQSprite* plunger, const Touch& /*touch*/)
{
    unschedule(&P003_Heal::addInjectorTip);
    m_plungerGlove->stopAllActions();
    m_plungerGlove->setPosition(kGlove.position);
    m_plungerGlove->setVisible(false);
    // A new press goes on from the last accepted point and not from rest, so the drawing may be
    // done in several pulls.
    plunger->setPosition(m_plungerPosition);
    m_lastActionMillis = ZQUtils::millisecond();
    Common::sound.play("P003:syringe_3");
}

// Runs on every move of the plunger. The first move after a reset only switches the state to
// Drawing; once drawn, further moves just put the plunger at rest.
void P003_Heal::myInjectorEnd(ZQSprite* plunger, ZQTouchEvent& /*event*/)
{
    const Vec2 rest = plunger->getSavedPosition();
    switch (stateOf(plunger)) {
    case Plunger::Reset:
        return setState(plunger, Plunger::Drawing);
    case Plunger::Drawn:
        return plunger->setPosition(rest);
    case Plunger::Drawing:
        break;
    }
    // Moves that come within 100 milliseconds of the last step are undone, so the plunger advances
    // in steps. The same happens when there is no blister to drain.
    if (!m_currentBlister || ZQUtils::millisecond() - m_lastActionMillis <= kPlungerStepMillis)
        return plunger->setPosition(m_plungerPosition);

    m_lastActionMillis = ZQUtils::millisecond();
    // Keeps the plunger on its line between rest and end, whatever way the finger goes. From a
    // rest at (76, 37), an x of 90 gives a y of about 17.
    const float x = std::max(std::min(plunger->getPosition().x, kPlungerEnd.x), rest.x);
    const float y = std::max(rest.y + (x - rest.x) * kPlungerSlope, kPlungerEnd.y);
    if (x > kDrawnX) {
        setState(plunger, Plunger::Drawn);
        closeMoveAble(plunger);
        plunger->setPosition(kPlungerEnd);
        ZQSprite* blister = m_currentBlister;
        blister->runAction(
            sequence(scaleTo(0.1f, 0), call([this, blister, plunger] { removeBladder(blister, plunger); })));
        // Cleared before the shrinking ends; the blister and the plunger travel on in the call
        // above.
        m_currentBlister = nullptr;
        return;
    }
    plunger->setPosition({x, y});
    m_plungerPosition = {x, y};
    // The scale is the share of the way still to go. At (90, 17) about 36.9 of 61.3 is left, so
    // the blister stands at 0.6.
    m_currentBlister->setScale(distance(Vec2{x, y}, kPlungerEnd) / distance(kPlungerEnd, rest));
}

void P003_Heal::removeBladder(ZQSprite* blister, ZQSprite* plunger)
{
    m_blisters.remove(blister);
    blister->removeAllChildren();

    ZQSprite* injector = tool(Kind::Injector);
    MedicalRecord& record = *recordOf(injector);
    // The step finishes with the last blister counted; before that the state goes back, so that
    // moveInjector accepts the next hit.
    if (--record.count < 1)
        finishStep(Kind::Injector);
    else
        record.state = heal_state::NotBegun;

    m_injector->setVisible(false);
    plunger->restoreSavedPosition();
    // Undoes what the drawn state did, so that the same injector can serve the next blister.
    setState(plunger, Plunger::Reset);
    openMoveAble(plunger);
    m_plungerPosition = plunger->getSavedPosition();

    injector->setVisible(true);
    letGo(injector);
    setToolsEnabled(true);
    Common::sound.stop("P003:syringe_3");
}
