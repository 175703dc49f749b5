/*
 * Moves the x-ray window over the giraffe and starts the cure of a problem it comes near. The
 * joystick handlers only record a direction and a velocity; each call of `stateCheck` applies one
 * step of them, scrolls the scene instead at the top and bottom, and then searches. The stencil
 * gets the same places and moves as the window, so that the clipped view stays inside its frame.
 */
#include "games/P011_Heal/P011_Heal.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "services/Common.h"
#include "services/ui/QVJoyStick.h"

using namespace engine;

namespace {

constexpr float kSpeed = 4;
constexpr float kScrollSpeed = 2;
/// How far from the screen's sides the window stops.
constexpr float kSideMargin = 300;
// Used as a relative move both ways, so `xRayMoveIn` and `xRayMoveOut` must alternate, or the
// joystick ends up shifted.
constexpr float kJoyStickTravel = 340;

} // namespace

void P011_Heal::xRayMoveIn()
{
    Common::sound.play("general:sfx_02_1");
    m_xray->getParent()->setVisible(true);
    const Vec2 start{m_visibleOrigin.x + m_visibleSize.width * 0.25f, m_visibleSize.height * 1.5f};
    m_xray->setPosition(start);
    // From one and a half screen heights down by one, the window ends at mid-height: for a height
    // of 640, from 960 to 320.
    const Vec2 down{0, -m_visibleSize.height};
    m_xray->runAction(eased(Ease::ElasticOut, moveBy(1.3f, down)));
    if (m_stencil) {
        m_stencil->setPosition(start);
        m_stencil->runAction(eased(Ease::ElasticOut, moveBy(1.3f, down)));
    }
    m_joyStick->runAction(eased(Ease::ElasticOut, moveBy(1.3f, {-kJoyStickTravel, 0})));
}

void P011_Heal::xRayMoveOut()
{
    Common::sound.play("general:sfx_02_2");
    Common::sound.stop("P011:move");
    const Vec2 away{m_visibleOrigin.x + m_visibleSize.width * 0.5f, m_visibleSize.height * 1.5f};
    m_xray->runAction(eased(Ease::ElasticIn, moveTo(0.6f, away)));
    if (m_stencil)
        m_stencil->runAction(eased(Ease::ElasticIn, moveTo(0.6f, away)));
    m_joyStick->runAction(eased(Ease::ElasticIn, moveBy(0.6f, {kJoyStickTravel, 0})));
}

void P011_Heal::joyStickControl(Vec2 direction)
{
    m_direction = direction;
    m_isSteering = true;
    m_giraffe->stopAllActions();
    m_giraffe->setTimeScale(0);
    m_velocity = direction * kSpeed;
}

void P011_Heal::joyStickControlEnd(Vec2 /*direction*/)
{
    m_isSteering = false;
    m_giraffe->setTimeScale(1);
    m_velocity = {};
    m_direction = {};
}

void P011_Heal::stateCheck()
{
    m_scrollDelta = {};
    const Vec2 p = m_xray->getPosition();

    // Only outward speed is cut, so a window past the margin can still be steered back.
    if ((p.x < m_visibleOrigin.x + kSideMargin && m_velocity.x < 0) ||
        (p.x > m_visibleOrigin.x + m_visibleSize.width - kSideMargin && m_velocity.x > 0))
        m_velocity.x = 0;

    const float windowHeight = m_stencil ? m_stencil->getContentSize().height : 0;
    // The test reads `m_direction`, because the vertical velocity is zeroed below and a stick held
    // at the edge would otherwise stop scrolling.
    const bool atBottom = p.y <= windowHeight && m_direction.y < 0;
    const bool atTop =
        p.y >= m_visibleSize.height - windowHeight * 0.5f - Common::getAdsSize().height && m_direction.y > 0;
    if (atBottom || atTop) {
        // The scene scrolls in place of the window.
        if (m_direction.y > 0 && m_background->getPosition().y <= m_backgroundHome.y) {
            m_background->setPosition({m_background->getPosition().x, 0});
        } else if (m_direction.y < 0 && m_background->getPosition().y >= m_scrollRange) {
            m_background->setPosition({m_background->getPosition().x, m_scrollRange});
        } else {
            // The delta is subtracted below, so a direction of 1 upwards lowers the scene by 2 in
            // each call.
            m_scrollDelta = {0, kScrollSpeed * m_direction.y};
        }
        m_velocity.y = 0;
    }

    m_background->setPosition(m_background->getPosition() - m_scrollDelta);
    m_xrayGiraffe->setPosition(m_xrayGiraffe->getPosition() - m_scrollDelta);
    if (m_stencil) {
        m_stencil->setVisible(true);
        m_stencil->setPosition(m_stencil->getPosition() + m_velocity);
    }
    m_xray->setPosition(m_xray->getPosition() + m_velocity);
    findBoneHurt();
}

bool P011_Heal::findBoneHurt()
{
    for (const Ref<ZQSprite>& problem : m_problems) {
        if (GetDistance(problem.get(), m_xray) >= kFindDistance)
            continue;
        Common::sound.play("P011:xray_11");
        m_isSteering = false;
        m_joyStick->unBindingControl();
        m_cureState = problem->getTag();
        m_hint->setPosition(problem->getPosition());
        m_hint->setVisible(true);
        // The copy ties the delayed call to this find, whatever `m_cureState` holds by then.
        const int state = m_cureState;
        // The hint takes 1.8 seconds; then the window starts to leave and `showCure` follows at
        // once, without waiting for the slide of 0.6 seconds.
        m_hint->runAction(sequence(blink(0.9f, 3), delay(0.9f), call([this] { xRayMoveOut(); }),
                                   call([this, state] { showCure(state); })));
        return true;
    }
    return false;
}
