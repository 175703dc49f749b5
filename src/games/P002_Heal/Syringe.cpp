/*
 * Works as a cycle: a dragged syringe docks on the first visible blister it meets, touch then
 * passes from the whole tool to its plunger, and a full pull drains the blister and sends the
 * syringe home. The visibility of "injector" tells the two phases apart, as it is hidden from
 * docking until the blister is dismissed. m_pCurBladder is the blister the plunger shrinks, while
 * the docked tag tells removeBladder which one to dismiss. The last blister finishes the tool.
 */
#include "engine/actions/Actions.h"
#include "games/P002_Heal/P002_Heal.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

// The syringe docks on a blister and drains it when the child pulls its plunger out.

namespace {

constexpr int kTurningPictureTag = 50399;
constexpr int kPushHintTag = 56744;
// Pull along x that counts as full. A pull of 15 gives a progress of 0.5 and leaves the blister at
// half its size.
constexpr float kPlungerTravel = 30;
constexpr float kPushHintSlide = 60;
constexpr float kHeldTurn = -90;
constexpr float kDockedTurn = -6;
constexpr Vec2 kDockBesideBladder{20, -13};
constexpr int kBobTag = 20021;
constexpr float kBob = 30;
/// From its drained blister home, and a while in the tray before it may be taken again.
constexpr float kSecondsHome = 0.2f;
constexpr float kSecondsUntilReady = 0.5f;

} // namespace

void P002_Heal::initInjector()
{
    m_syringe = addTool("injectorLayer", "rightMarkInjector",
                        {.pickUp = [this](Tool&, const Touch&) { injectorOnTouchAble(); },
                         .drag = [this](Tool&, ZQTouchEvent&) { return injectorOnWillMoveTo(); },
                         .release = [this](Tool&, ZQTouchEvent&) { injectorOnMoveEnded(); }});
    if (!m_syringe)
        return;
    initBladder();

    ZQLayer* syringe = layer("syringe");
    // Saves the place that dockOn slides the hint from and that bladderDismiss puts it back to.
    if (auto* hint = dynamic_cast<ZQBase*>(syringe->getChildByTag(kPushHintTag)))
        hint->saveCurrentPosition();

    ZQSprite* plunger = sprite("injector_2");
    // Disabled until dockOn, so that a press before docking takes the whole syringe and not its
    // plunger.
    plunger->setEnabled(false, true);
    plunger->saveCurrentPosition();
    plunger->moveY = false;
    plunger->setOnTouchAble(this, &P002_Heal::injectorActiveOnTouchAble);
    plunger->setOnWillMoveTo(this, &P002_Heal::injectorActiveOnWillMoveTo);
    plunger->setOnMoveEnded(this, [this] { injectorActiveOnMoveEnded(); });
}

void P002_Heal::initBladder()
{
    // Must run before any docking: dockOn changes a blister's tag from 200 to 201, and this scan
    // would then pass it over. The wounds for the laser are gathered in the same pass.
    for (int index = 0; index < m_jsonLayer->getSubNodeCount(); ++index) {
        auto* node = dynamic_cast<ZQSprite*>(m_jsonLayer->getSubNodeByIndex(index));
        if (!node || (node->getTag() != kBladderTag && node->getTag() != kWoundTag))
            continue;
        node->saveCurrentPosition();
        (node->getTag() == kBladderTag ? m_pBladders : m_pRedWounds).add(node);
    }
    m_woundCount = m_pRedWounds.size();
}

void P002_Heal::injectorOnTouchAble()
{
    if (m_pBubble->isVisible()) {
        m_bBubbleAllowed = false;
        m_pBubble->setVisible(false);
    }
    m_bSoundReady = true;
    ZQSprite& injector = m_syringe->sprite();
    injector.setZOrder(100);
    // Cleared at each pick-up, so that injectorOnMoveEnded sends the syringe home unless this very
    // drag docks it.
    m_bSyringeDocked = false;
    injector.getChildByTag(kTurningPictureTag)->setRotation(kHeldTurn);
    Common::sound.play("general:sfx_03");
    stopToolSpriteGuide();
    for (ZQSprite* bladder : m_pBladders.all()) {
        if (bladder->isVisible())
            pointAtMiddleOf(bladder);
    }
}

// True lets the syringe follow the finger, false holds it. When the needle touches two blisters at
// once, the one listed first is taken.
bool P002_Heal::injectorOnWillMoveTo()
{
    if (m_bLaserBurning || m_bBatteryOn || !m_bInjectorReady || !sprite("injector")->isVisible() || m_syringe->isDone())
        return false;
    const Rect needle = sprite("touchLayer2")->getContentRectInWorld();
    for (ZQSprite* bladder : m_pBladders.all()) {
        // Set before the test, so after a miss it is merely the last blister in the list. It means
        // the docked one only because the loop returns straight after dockOn.
        m_pCurBladder = bladder;
        if (bladder->isVisible() && bladder->getContentRectInWorld().intersects(needle) && isUsable(*m_syringe)) {
            dockOn(bladder);
            return false;
        }
    }
    return true;
}

// Locks the tool as a whole and then enables the plunger, so that the next pull moves the plunger
// alone. The order of calls in injectorOnMoveEnded relies on the docked flag set here.
void P002_Heal::dockOn(ZQSprite* bladder)
{
    stopPointing();
    m_bSyringeDocked = true;
    sprite("injector")->setVisible(false);
    m_tools.lock(*m_syringe, true);
    ZQSprite* injector = &m_syringe->sprite();
    injector->setRotation(kDockedTurn);

    ZQLayer* syringe = layer("syringe");
    syringe->setVisible(true);
    if (auto* hint = dynamic_cast<ZQSprite*>(syringe->getChildByTag(kPushHintTag))) {
        const Vec2 rest = hint->getSavedPosition();
        hint->stopAllActions();
        // One round takes 3.1 seconds: 1.8 hidden, 1 sliding, 0.3 at rest, then a hidden jump
        // back. It starts from the saved place, since an earlier round may have been stopped
        // halfway.
        hint->runAction(forever(sequence({hide(), delay(1.8f), show(), moveTo(1.0f, rest + Vec2{kPushHintSlide, 0}),
                                          delay(0.3f), hide(), moveTo(0, rest)})));
    }

    const Rect target = bladder->getContentRectInWorld();
    // The blister's middle is in world space but moveTo works in the space of the syringe's
    // parent, hence the conversion.
    const Vec2 dock = injector->getParent()->convertToNodeSpace(target.center() + kDockBesideBladder);
    injector->runAction(moveTo(0.2f, dock));

    bladder->setTag(kDockedBladderTag);
    ZQSprite* plunger = sprite("injector_2");
    plunger->setEnabled(true, true);
    // bladderDismiss leaves the plunger pulled out, so it is pushed back in here for the next
    // blister.
    plunger->restoreSavedPosition();
}

void P002_Heal::injectorOnMoveEnded()
{
    stopPointing();
    ZQSprite* injector = &m_syringe->sprite();
    injector->restoreSavedZOrder();
    // Visible here means that this drag did not dock, so the guides and the bubble may come back.
    if (sprite("injector")->isVisible()) {
        resetToolSpriteGuide();
        if (isOintmentWaiting() && !m_pBubble->isVisible())
            m_bBubbleAllowed = true;
    }
    if (m_bSyringeDocked)
        return;
    m_tools.sendHome(*m_syringe, kSecondsToTray);
    Common::sound.play("general:sfx_04");
    injector->getChildByTag(kTurningPictureTag)->setRotation(0);
    if (Node* hint = layer("syringe")->getChildByTag(kPushHintTag))
        hint->stopAllActions();
}

void P002_Heal::injectorActiveOnTouchAble(const Touch& touch)
{
    m_bSoundReady = true;
    m_touchBegin = touch.location;
    // Each press starts again from the rest position, so short pulls do not add up: two pulls of
    // 20 never make a full one.
    sprite("injector_2")->restoreSavedPosition();
}

// Returns false on every path, because it places the plunger itself, measured from where the press
// began.
bool P002_Heal::injectorActiveOnWillMoveTo(ZQTouchEvent& event)
{
    ZQSprite* plunger = sprite("injector_2");
    if (!plunger->isEnabled() || !plunger->isVisible() || !m_pCurBladder || !m_pCurBladder->isVisible())
        return false;
    const Vec2 rest = plunger->getSavedPosition();
    const float pulled = event.touch.location.x - m_touchBegin.x;
    // The plunger also rises by a tenth of the pull: 20 to the right gives 2 up.
    plunger->setPosition(rest + Vec2{pulled, 0.1f * pulled});
    const float travel = plunger->getPosition().x - rest.x;
    m_fPushProgress = travel / kPlungerTravel;
    // A push to the left is held at rest. A pull of 24 gives a progress of 0.8 and a blister scale
    // of 0.2; only a pull beyond 30 drains it.
    if (travel < 0) {
        plunger->setPosition(rest);
        m_fPushProgress = 0;
    } else if (travel > kPlungerTravel) {
        plunger->setPosition(rest + Vec2{kPlungerTravel, 2});
        m_fPushProgress = 1.0f;
        removeBladder();
        resetToolSpriteGuide();
        m_bSoundReady = false;
    } else {
        m_pCurBladder->setScale(1 - m_fPushProgress);
        // Plays once per press: injectorActiveOnTouchAble arms the flag again.
        if (m_bSoundReady && !sprite("injector")->isVisible()) {
            Common::sound.play("P002:syringe_2");
            m_bSoundReady = false;
        }
    }
    return false;
}

void P002_Heal::removeBladder()
{
    m_bSyringeDocked = false;
    for (ZQSprite* bladder : m_pBladders.all()) {
        // Dismissing takes the blister out of m_pBladders, so it runs later from an action and not
        // inside this loop.
        if (bladder->getTag() == kDockedBladderTag)
            bladder->runAction(sequence({delay(0.1f), call([this, bladder] { bladderDismiss(bladder); })}));
    }
}

// A blister may be asked to go twice while the plunger is still pulled; it goes once.
void P002_Heal::bladderDismiss(ZQSprite* bladder)
{
    if (m_pBladders.empty() || !m_pBladders.firstWhere([bladder](ZQSprite& each) { return &each == bladder; }))
        return;
    m_pBladders.remove(bladder);
    m_pDoneBladders.add(bladder);
    bladder->setVisible(false);
    m_bBladderDone = true;

    ZQLayer* syringe = layer("syringe");
    syringe->setVisible(false);
    if (auto* hint = dynamic_cast<ZQBase*>(syringe->getChildByTag(kPushHintTag)))
        hint->restoreSavedPosition();

    // The wait runs on the page, so that nothing done to the syringe meanwhile can leave it locked. Unlocked, it stays
    // out of reach under the bug's close-up, which disables the tools.
    m_bInjectorReady = false;
    m_tools.lock(*m_syringe, true);
    m_tools.sendHome(*m_syringe, kSecondsHome);
    // Counted from the start of the flight: 0.2 seconds flying, then 0.3 in the tray, before the
    // syringe can be used again.
    runAction(after(kSecondsUntilReady, [this] {
        m_bInjectorReady = true;
        m_tools.lock(*m_syringe, false);
    }));
    sprite("injector")->setVisible(true);
    sprite("injector_2")->setEnabled(false, true);
    m_syringe->sprite().getChildByTag(kTurningPictureTag)->setRotation(0);

    // What follows belongs to the last blister only: the laser's tool starts to shake and the
    // syringe is ticked off.
    if (!m_pBladders.empty())
        return;
    setToolSpriteShakeEnableTrue("laserLayer");
    m_tools.finish(*m_syringe);
}

void P002_Heal::settleInjector()
{
    ZQSprite& injector = m_syringe->sprite();
    injector.stopActionByTag(kBobTag);
    // The bob moves by relative steps, so stopping it midway leaves the syringe up to 30 off its
    // place; this puts it back.
    if (!m_tools.isFlyingHome(*m_syringe))
        injector.setPosition(m_syringe->home());
}

void P002_Heal::startInjectorBob()
{
    // Ends an earlier bob first, so that two never run together and the new one starts from home.
    settleInjector();
    ActionRef bob = forever(sequence({moveBy(0.3f, {0, kBob}), moveBy(0.3f, {0, -kBob})}));
    bob->setTag(kBobTag);
    m_syringe->sprite().runAction(bob);
}
