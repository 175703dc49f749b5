/*
 * Runs the wash: pressing the elephant turns on the shower, whose callback fades the mud a little
 * at a time until the step counts as done. A tip bobs over the scene once the wash is the one step
 * left. When the time is over, the water is stopped and further presses do nothing.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "games/P013_FixCar/P013_FixCar.h"
#include "games/common/LayoutParts.h"
#include "services/Common.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

constexpr int kCleanOpacity = 25;

} // namespace

bool P013_FixCar::initElephantAnimation()
{
    LayoutParts parts(*m_jsonLayer);
    ZQSprite* area = parts.sprite("elephant");
    m_mud = parts.sprite("mud");
    m_tip = parts.sprite("tip");
    if (!parts.areAllThere() || !m_shower.build(*m_jsonLayer, {.position = area->getPosition() + Vec2{100, 40}}))
        return false;

    // The sprite serves as the touch area and is made transparent, while the shower is built at an
    // offset from it.
    area->setOpacity(0);
    area->noClickMoveEffect();
    area->setOnTouchAble([this] { elephantOnTouch(); });
    area->setOnWillMoveTo([] { return elephantOnMoving(); });
    area->setOnMoveEnded([this] { elephantTouchEnded(); });

    initTip();
    scheduleUpdate();
    return true;
}

void P013_FixCar::initTip()
{
    const Vec2 low = m_tip->getPosition() + Vec2{20, 0};
    m_tip->setPosition(low);
    m_tip->setZOrder(3);
    m_tip->setVisible(false);
    m_tip->setRotationX(180);
    m_tip->runAction(forever(sequence(moveTo(0.8f, low + Vec2{0, 70}), moveTo(0.8f, low))));
    schedule(&P013_FixCar::tishiUpdate);
}

void P013_FixCar::tishiUpdate()
{
    if (isTimeOver())
        return unschedule(&P013_FixCar::tishiUpdate);
    const std::vector<Tool*> tools = m_tools.all();
    // Five finished steps alone are not enough: they could be the wash and four tools. With all
    // five ticks showing as well, the wash is what remains.
    if (m_finishedSteps == static_cast<int>(tools.size()) &&
        std::ranges::all_of(tools, [](const Tool* tool) { return tool->tick()->isVisible(); }))
        m_tip->setVisible(true);
}

void P013_FixCar::update(float /*seconds*/)
{
    // Stops the water even if the finger is still down when the time runs out.
    if (isTimeOver())
        m_shower.stopWater();
}

void P013_FixCar::elephantOnTouch()
{
    if (isTimeOver())
        return;
    m_tip->stopAllActions();
    m_tip->setVisible(false);
    // tishiUpdate may still make the tip visible again, and the zero opacity then keeps it out of
    // sight.
    m_tip->setOpacity(0);
    if (m_shower.press([this] { updateMud(); }))
        stopToolSpriteGuide();
}

void P013_FixCar::elephantTouchEnded()
{
    if (!isTimeOver())
        m_shower.release();
}

void P013_FixCar::updateMud()
{
    if (isTimeOver())
        return m_shower.stopWater();
    // Held at 0, because -1 would wrap round to 255 and bring the mud back in full.
    m_mud->setOpacity(static_cast<std::uint8_t>(std::max(m_mud->getOpacity() - 1, 0)));
    // Mud that starts at 255 passes this on the 231st call, at 24. The flag lets the glitter and
    // the finished step happen once, though further washing goes on fading the mud.
    if (m_mud->getOpacity() >= kCleanOpacity || std::exchange(m_isMudDone, true))
        return;

    if (ParticleSystem* glitter = ParticleSystem::create("particles/magic.plist")) {
        glitter->setPosition(m_mud->getPosition());
        glitter->setScale(1.3f);
        m_jsonLayer->addChild(glitter, 13);
    }
    m_shower.stopWater();
    oneStepFinished();
}
