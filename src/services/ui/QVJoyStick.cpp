/*
 * Turns a touch on the base into a thumb position and a direction for the bound handler. A touch
 * that begins on the base starts the move sound and is followed until it ends or is cancelled,
 * when the thumb glides back. Moves and ends count only while such a touch is held and the stick
 * is not disabled.
 */
#include "services/ui/QVJoyStick.h"

#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "services/Common.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::string_view kMoveSound = "P011:move";

Vec2 directionOf(Vec2 offset)
{
    // A finger exactly on the centre has no direction, and a zero vector cannot be normalised, so
    // it counts as pointing right.
    return offset == Vec2{} ? Vec2{1, 0} : offset.normalized();
}

} // namespace

QVJoyStick* QVJoyStick::createWithFile(std::string_view base, std::string_view thumb)
{
    auto* stick = autoreleased<QVJoyStick>();
    return stick->initWithFile(base, thumb) ? stick : nullptr;
}

QVJoyStick* QVJoyStick::createWithSprite(const Sprite* base, const Sprite* thumb)
{
    auto* stick = autoreleased<QVJoyStick>();
    return stick->initWithSprite(base, thumb) ? stick : nullptr;
}

bool QVJoyStick::initWithFile(std::string_view base, std::string_view thumb)
{
    return initWithSprite(Sprite::create(base), Sprite::create(thumb));
}

bool QVJoyStick::initWithSprite(const Sprite* base, const Sprite* thumb)
{
    // The thumb is a new sprite on the same texture, so the caller's sprite is neither moved nor
    // given a new parent.
    m_thumb = thumb ? Sprite::createWithTexture(thumb->getTexture()) : nullptr;
    if (!m_thumb || !base || !initWithTexture(base->getTexture()))
        return false;
    m_thumb->setPosition(getContentSize().center());
    addChild(m_thumb);
    m_onlyX = false;
    // The thumb's reach starts as half the base's width; a radius set before this call is
    // overwritten.
    m_radius = static_cast<int>(getContentSize().width / 2);
    return true;
}

void QVJoyStick::bindingControl(Handler onMove, Handler onEnd)
{
    m_onMove = std::move(onMove);
    m_onEnd = std::move(onEnd);
    m_bound = true;
}

void QVJoyStick::onEnter()
{
    input().addTouchDelegate(*this, {.priority = -1000, .swallows = true});
    Sprite::onEnter();
}

void QVJoyStick::onExit()
{
    input().removeTouchDelegate(*this);
    Sprite::onExit();
}

Vec2 QVJoyStick::offsetOf(const Touch& touch) const
{
    return convertToNodeSpace(touch.location) - getContentSize().center();
}

void QVJoyStick::updateJoyStick(const Touch& touch)
{
    const Vec2 offset = offsetOf(touch);
    Vec2 direction = directionOf(offset);
    // Dropping y after normalising leaves a shorter vector. An offset of (30, 40) has length 50
    // and direction (0.6, 0.8), so the handler gets (0.6, 0), and with a radius of 60 the thumb
    // moves 30 to the right.
    if (m_onlyX)
        direction.y = 0;
    m_thumb->setPosition(getContentSize().center() +
                         direction * std::min(offset.length(), static_cast<float>(m_radius)));
    if (m_bound && m_onMove)
        m_onMove(direction);
}

void QVJoyStick::rebackJoyStick()
{
    m_thumb->stopAllActions();
    m_thumb->runAction(moveTo(0.1f, getContentSize().center()));
}

bool QVJoyStick::onTouchBegan(const Touch& touch)
{
    // Offsets are measured from the centre, hence a rectangle around zero: a base of 100 by 100
    // takes -50 to 50 on both axes, corners included. Refusing leaves the touch to others.
    if (m_disabled || !Rect::around({}, getContentSize()).contains(offsetOf(touch)))
        return false;
    Common::sound.play(kMoveSound);
    updateJoyStick(touch);
    m_touching = true;
    return true;
}

void QVJoyStick::onTouchMoved(const Touch& touch)
{
    if (!m_disabled && m_touching)
        updateJoyStick(touch);
}

void QVJoyStick::onTouchEnded(const Touch& touch)
{
    if (m_disabled || !m_touching)
        return;
    Common::sound.stop(kMoveSound);
    letGo();
    if (m_bound && m_onEnd)
        m_onEnd(directionOf(offsetOf(touch)));
}

void QVJoyStick::onTouchCancelled(const Touch& /*touch*/)
{
    letGo();
}

void QVJoyStick::letGo()
{
    m_touching = false;
    rebackJoyStick();
}
