/*
 * Pulls the lion's two bad teeth and fills each gap. Dragging the open forceps onto a tooth grips
 * it: the closed forceps takes over, and a sharp jerk of the finger frees the tooth. Carried over
 * the drop area, the tooth flies into the dish, the open forceps comes back and a picker opens
 * after the flight. Choosing a tooth or closing the picker leads to endExtraction, which ends the
 * forceps' UnderWay state. m_grippedTooth links these steps, so grip must come before the others.
 */
#include "engine/actions/Actions.h"
#include "games/P001_Heal/P001_Heal.h"
#include "games/common/LayoutParts.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kHeldToothTag = 7;
constexpr int kUpperSpareTag = 102;
constexpr int kLowerSpareTag = 107;

/// From the closed forceps' position to that of the open one in the same place.
constexpr Vec2 kClosedToOpen{55, -98};
constexpr Vec2 kGripOnLowerTooth{1, 9};
constexpr float kUpsideDown = 180;
/// How far the finger must jump between two moves.
constexpr float kJerkToPull = 20;
constexpr int kMillisecondsBetweenCreaks = 200;
/// Keeps the closed forceps, which stays where it is let go, within reach.
constexpr Rect kCarryingArea{60, 120, kDesignSize.width - 120, kDesignSize.height - 160};

} // namespace

void P001_Heal::initForceps(LayoutParts& parts)
{
    m_forcepsTip = parts.sprite("forcepsRect");
    m_toothDropArea = parts.sprite("dish02Rect");
    m_heldToothPicture = parts.child(&m_closedForceps->sprite(), kHeldToothTag);
    m_closedForceps->sprite().setVisible(false);
    m_closedForceps->sprite().setCustomizeMoveAbleRect(kCarryingArea);

    m_upperTooth = {parts.sprite("tooth02bad"), parts.child(m_jsonLayer, kUpperSpareTag)};
    m_lowerTooth = {parts.sprite("tooth07bad"), parts.child(m_jsonLayer, kLowerSpareTag)};
    // onToothChoose places the new tooth by the saved position and order, when this sprite itself
    // already lies in the dish.
    saveToolStatus(m_upperTooth.sprite);
    saveToolStatus(m_lowerTooth.sprite);
}

bool P001_Heal::moveForceps()
{
    // One tooth at a time: the forceps is back in the child's reach before the picker opens.
    if (m_forceps->isUnderWay() || !m_forceps->sprite().isEnabled())
        return true;
    // Either tooth may go first. One that is in the dish is passed over, or its sprite could be
    // gripped again there.
    for (BadTooth* tooth : {&m_upperTooth, &m_lowerTooth}) {
        if (!tooth->isInDish && isOneCollideWithOne(m_forcepsTip, tooth->sprite)) {
            grip(*tooth);
            return false;
        }
    }
    return true;
}

// The closed forceps takes the open one's place.
void P001_Heal::grip(BadTooth& tooth)
{
    // From here until endExtraction, mustWait holds back the tools other than the two forceps.
    m_forceps->record().state = heal_state::UnderWay;
    stopPointing();
    m_grippedTooth = &tooth;
    tooth.sprite->setVisible(false);
    m_forceps->sprite().setEnabled(false, true);
    m_forceps->sprite().setVisible(false);
    m_closedForceps->sprite().setVisible(true);
    m_closedForceps->sprite().setEnabled(true, true);
    &tooth == &m_upperTooth ? holdUpperTooth() : holdLowerTooth();
    Common::sound.play("P001:tweezers_1");
}

void P001_Heal::holdUpperTooth()
{
    m_closedForceps->sprite().restoreSavedPosition();
    m_closedForceps->sprite().restoreSavedRotate();
    m_heldToothPicture->loadSpriteTexture("game/P001/up/tooth02bad.png");
    m_heldToothPicture->setRotation(0);
}

void P001_Heal::holdLowerTooth()
{
    m_closedForceps->sprite().setPosition(m_lowerTooth.sprite->getSavedPosition() + kGripOnLowerTooth);
    m_closedForceps->sprite().setRotation(kUpsideDown);
    m_heldToothPicture->loadSpriteTexture("game/P001/down/tooth07bad.png");
    // The picture is a child of the closed forceps, so the turns add up: 180 + 180 = 360, and the
    // tooth is seen upright while the forceps is upside down.
    m_heldToothPicture->setRotation(kUpsideDown);
}

// True only while a freed tooth is on its way to the drop area. Before that the finger merely
// twists the forceps, and a finger outside its picture does nothing.
bool P001_Heal::moveClosedForceps(Vec2 finger)
{
    if (!m_closedForceps->sprite().isVisible())
        return false;
    if (!m_isToothOut) {
        if (m_closedForceps->sprite().getContentRectInWorld().contains(finger))
            twist(finger);
        return false;
    }

    wiggleDishNowAndThen();
    if (!m_toothDropArea->getContentRectInWorld().contains(m_closedForceps->sprite().getPosition()))
        return true;
    dropTooth();
    return false;
}

// Measures the jump from the previous move, not from the start of the drag, so a slow pull does
// not free the tooth. From y 300 to 312 the forceps just tilts by 12; from 312 to 335 the jump is
// 23, above 20, and the tooth is out. Up and down count alike, and exactly 20 is not enough.
void P001_Heal::twist(Vec2 finger)
{
    if (m_effects.allows(kMillisecondsBetweenCreaks))
        Common::sound.play("P001:extraction");
    const bool isLower = m_grippedTooth == &m_lowerTooth;
    const float jerk = finger.y - std::exchange(m_twistReference, finger).y;
    // Built on the saved rotation each time, so the tilts do not add up from move to move.
    m_closedForceps->sprite().setRotation(m_closedForceps->sprite().getSavedRotate() + jerk +
                                          (isLower ? kUpsideDown : 0));
    if (std::abs(jerk) <= kJerkToPull)
        return;

    m_isToothOut = true;
    m_dish.slideIn(0.2f);
    // The lower tooth was held upside down, so the forceps has to turn upright and join the finger
    // before it is carried.
    if (isLower)
        m_closedForceps->sprite().runAction(sequence(delay(0.2f), spawn(rotateTo(0.2f, 0), moveTo(0.2f, finger))));
}

void P001_Heal::dropTooth()
{
    const Vec2 here = m_closedForceps->sprite().getPosition();
    const Vec2 dish = m_dish.sprite()->getPosition();
    // Cleared for the second tooth, which must be twisted free in its turn.
    m_isToothOut = false;
    m_grippedTooth->isInDish = true;

    // Out of the mouth, or it would fly behind the face.
    ZQSprite* tooth = m_grippedTooth->sprite;
    layerChange(tooth, m_toolLayer);
    tooth->setPosition(here);
    tooth->setVisible(true);
    // The flight takes 0.2 + 0.2 + 0.2 + 0.3 = 0.9 seconds, and showDialog is put off by as much.
    // The last leg starts at 0.6 and lasts 0.3, the same numbers that slideOut is given, to keep
    // tooth and dish together.
    tooth->runAction(sequence(spawn(moveTo(0.2f, dish + Vec2{30, 100}), rotateTo(0.2f, 45)), moveTo(0.2f, dish),
                              delay(0.2f), moveTo(0.3f, m_dish.restingPlace())));
    Common::sound.play("general:tray");
    Common::sound.play("general:sfx_01_2");

    // For a lower tooth, the turn and move begun in twist may still be running.
    m_closedForceps->sprite().stopAllActions();
    m_closedForceps->sprite().setEnabled(false, true);
    m_closedForceps->sprite().setVisible(false);
    m_forceps->sprite().stopAllActions();
    m_forceps->sprite().setPosition(here + kClosedToOpen);
    m_forceps->sprite().setVisible(true);
    m_forceps->sprite().setEnabled(true, true);

    m_dish.slideOut(0.3f, 0.6f);
    runAction(after(0.9f, [this] { showDialog(); }));
}

void P001_Heal::showDialog()
{
    // Without the picker the gap gets its spare tooth.
    if (!m_closeUp.load("game/json/P001_TeethJson.json"))
        return onCloseButtonClick();
    m_closeUp.setOnCloseButton([this] { onCloseButtonClick(); });
    for (ZQSprite* choice : LayoutParts(*m_closeUp.layout()).startingWith("tooth").all())
        m_closeUp.setOnClick(choice, [this, choice] { onToothChoose(choice); });
    m_closeUp.show(*this);
}

void P001_Heal::onToothChoose(ZQSprite* picked)
{
    m_closeUp.close();
    Common::sound.play("P001:teeth");

    ZQSprite* gap = m_grippedTooth->sprite;
    // The picked file name leads to the picture for the mouth: tooth3.png would give tooth3_1.png.
    ZQSprite* tooth = ZQSprite::createOrBlank(ZQUtils::replace(picked->getSpriteFileName(), ".png", "_1.png"));
    // Anchored at the middle of its bottom edge, the tooth turns about that point, so an upper one
    // hangs down from the gap.
    tooth->setAnchorPoint({0.5f, 0});
    tooth->setPosition(gap->getSavedPosition());
    tooth->setRotation(m_grippedTooth == &m_upperTooth ? kUpsideDown : 0);
    m_jsonLayer->addChild(tooth, gap->getSavedZOrder());

    flyToolHome(
        picked, Toolbox::kFlightSeconds, true, [] { Common::sound.play("general:sfx_04"); }, true);
    resetToolSpriteGuide();
    endExtraction();
}

// Runs after a choice and also from onCloseButtonClick. While a bad tooth is left in the mouth the
// state goes back to NotBegun, which releases the other tools and lets the forceps grip again.
void P001_Heal::endExtraction()
{
    m_tools.sendHome(*m_forceps);
    if (m_upperTooth.isInDish && m_lowerTooth.isInDish)
        finishTool(*m_forceps, 0.5f);
    else
        m_forceps->record().state = heal_state::NotBegun;
}
