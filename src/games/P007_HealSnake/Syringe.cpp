/*
 * Gives the injection in two stages. Dragging the syringe over the snake rectangle hides it and
 * shows the injector, whose plunger has touch handlers of its own. A drag event moves the plunger
 * by one notch at most, and the depth is kept in m_plungerPoint, so lifting the finger loses no
 * progress. Once the plunger passes its home line, injectorDone hides the injector, completes the
 * step and enables the other three tools, which placeSyringe had disabled.
 */
#include "core/page/Glove.h"
#include "core/page/TTip.h"
#include "engine/actions/Actions.h"
#include "games/P007_HealSnake/P007_HealSnake.h"
#include "games/common/Pointing.h"
#include "services/Common.h"

using namespace engine;

namespace {

constexpr int kHeldZOrder = 10;
constexpr int kMovingZOrder = 7;
constexpr int kToolZOrder = 6;
constexpr int kInjectorZOrder = 100;
constexpr float kLyingDown = -90;
constexpr Vec2 kInjectorPlace{750, 330};
constexpr Vec2 kInjectionHint{684, 276};
constexpr Vec2 kPushFrom{870.03f, 399.92f};
constexpr Vec2 kPushTo{803.09f, 359};
constexpr float kPushHintScale = 0.6f;

/// The plunger goes down the barrel a notch at a time, on a line at 55 degrees, however far the finger goes.
constexpr Vec2 kNotch{-0.4f, 0.5712592f};
constexpr float kDeepest = 37;
// Compared with x after each notch: from 115, at 0.4 a notch, 92 notches leave about 78.2 and the
// 93rd gives about 77.8, which ends the push.
constexpr float kHomeX = 78;
constexpr Vec2 kHome{76, 37};
constexpr std::int64_t kSettleMilliseconds = 100;

// Kept in the plunger's user tag. A touch sets kTouched, its first drag event kPushing and the
// last notch kPushedHome, after which further drag events do nothing.
enum PlungerStep { kTouched = 0, kPushing = 1, kPushedHome = 2 };

struct Part {
    std::string_view picture;
    Vec2 place;
    int zOrder;
};

// The z order doubles as the child's tag: initInjector fetches the plunger as 2 and the glove as
// 4, so renumbering a row means changing those lookups too.
constexpr Part kPartsOfTheInjector[] = {
    {"game/P007/injector_5.png", {66, 48}, 1},
    {"game/P007/injector_3.png", {115, -20}, 2},
    {"game/P007/injector_4.png", {66, 50}, 3},
    {glove::kPicture, {50, -30}, 4},
};

} // namespace

void P007_HealSnake::initInjector()
{
    m_injector = ZQSprite::createOrBlank("game/P007/injector_2.png");
    m_jsonLayer->addChild(m_injector, kInjectorZOrder);
    m_injector->setVisible(true);
    for (const Part& part : kPartsOfTheInjector) {
        ZQSprite* child = ZQSprite::createOrBlank(part.picture);
        child->setPosition(part.place);
        m_injector->addChild(child, part.zOrder, part.zOrder);
    }
    ZQSprite* glove = m_injector->getChildByTag<ZQSprite>(4);
    glove->setRotation(90);
    glove->setVisible(false);
    glove->setScale(0.8f);

    m_plunger = m_injector->getChildByTag<ZQSprite>(2);
    m_plunger->saveCurrentPosition();
    m_plunger->noClickMoveEffect();
    m_plunger->setUserTag(kTouched);
    m_plunger->setOnTouchAble(this, &P007_HealSnake::myInjectorStart);
    m_plunger->setOnMoving(this, &P007_HealSnake::myInjectorMoving);
    m_plunger->setOnTouchEnded(this, &P007_HealSnake::myInjectorEnd);
    m_plungerPoint = m_plunger->getSavedPosition();

    m_injector->setPosition(kInjectorPlace);
    m_injector->setVisible(false);
}

void P007_HealSnake::onSyringeToolTouchAble(ZQSprite* syringe, const Touch& touch)
{
    syringe->setZOrder(kHeldZOrder);
    syringe->setRotation(kLyingDown);
    syringe->runAction(moveTo(0.1f, syringe->locationInParent(touch)));
    if (!m_steps.pageRecord(kInjectorLiquid)->finished)
        pointAt(kInjectionHint);
}

/// Laid on the boa, the syringe gives way to the injector.
bool P007_HealSnake::onSyringeToolMoving(ZQSprite* syringe, ZQTouchEvent& /*event*/)
{
    syringe->setZOrder(kMovingZOrder);
    // Takes half the content size off the position and ignores rotation and scale: a 100 by 200
    // sprite at (500, 300) is tested at (450, 200).
    const Vec2 corner = syringe->getPosition() - syringe->getContentSize().center();
    if (m_snakeRect->getBoundingBox().contains(corner) && !m_isSyringePlaced)
        placeSyringe();
    return true;
}

void P007_HealSnake::placeSyringe()
{
    for (ZQSprite* tool : {m_nozzle, m_drier, m_tweezers})
        tool->setEnabled(false, true);
    stopPointing();
    // Drag events keep coming while the finger is down; this flag makes the later ones skip the
    // swap.
    m_isSyringePlaced = true;
    m_injector->setVisible(true);
    m_injector->setRotation(kLyingDown);
    m_syringe->setVisible(false);
    m_injector->moveAble = false;
    m_tools.lock(toolOf(m_syringe), true);
    TTip::sharedTip()->start2(kPushFrom, kPushTo, kPushHintScale);
}

void P007_HealSnake::onSyringeToolTouchEnded(ZQSprite* syringe)
{
    stopPointing();
    Common::sound.play("general:sfx_04");
    syringe->setZOrder(kToolZOrder);
    // When the step is finished, completeStep has already sent the syringe home, so no second
    // flight starts here.
    if (!findMedicalRecordS(kInjectorLiquid)->finished)
        restoreMyToolStatus(syringe, Toolbox::kFlightSeconds, true);
}

void P007_HealSnake::myInjectorStart(ZQSprite* plunger, const Touch& /*touch*/)
{
    TTip::sharedTip()->stop2();
    // The stored point is not reset, so a new touch resumes at the depth the last one reached.
    plunger->setPosition(m_plungerPoint);
    plunger->setUserTag(kTouched);
    m_plungerTouchTime = ZQUtils::millisecond();
}

void P007_HealSnake::myInjectorMoving(ZQSprite* plunger, ZQTouchEvent& /*event*/)
{
    switch (static_cast<int>(plunger->getUserTag())) {
    case kTouched:
        if (!Common::sound.isPlaying("P007:injection"))
            Common::sound.play("P007:injection");
        plunger->setUserTag(kPushing);
        return;
    case kPushing:
        // The plunger stays put for the first 100 ms of a touch, 100 itself included, and whenever
        // the sprite is not left of the stored point. Setting the position again holds it on its
        // line.
        if (ZQUtils::millisecond() - m_plungerTouchTime <= kSettleMilliseconds ||
            plunger->getPosition().x >= m_plungerPoint.x) {
            plunger->setPosition(m_plungerPoint);
            return;
        }
        m_plungerPoint += kNotch;
        m_plungerPoint.y = std::min(m_plungerPoint.y, kDeepest);
        if (m_plungerPoint.x >= kHomeX) {
            plunger->setPosition(m_plungerPoint);
            return;
        }
        Common::sound.stop("P007:injection");
        plunger->setUserTag(kPushedHome);
        plunger->moveAble = false;
        // The last notch ends near (77.8, 33.1); the fixed place gives an exact end.
        plunger->setPosition(kHome);
        return injectorDone();
    default:
        return;
    }
}

void P007_HealSnake::myInjectorEnd(ZQSprite* /*plunger*/)
{
    if (Common::sound.hasChannel("P007:injection"))
        Common::sound.pause("P007:injection");
}

void P007_HealSnake::injectorDone()
{
    m_injector->setVisible(false);
    completeStep(m_syringe);
    for (ZQSprite* tool : {m_nozzle, m_drier, m_tweezers})
        tool->setEnabled(true, true);
}
