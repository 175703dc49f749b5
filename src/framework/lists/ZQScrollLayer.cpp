#include "framework/lists/ZQScrollLayer.h"

#include "engine/actions/Actions.h"
#include "framework/touch/ZQSprite.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kScrollActionTag = 19124;
constexpr float kSwipeToTurnPage = 100.f;
/// This far beyond an end the list follows the finger at half speed; a flick overshoots by as much.
constexpr float kStretch = 50.f;
constexpr float kResumeSeconds = 0.1f;
constexpr float kSnapBackSeconds = 0.2f;

constexpr std::int64_t kLongestFlick = 299;
constexpr float kShortestFlick = 30.f;
/// A flick carries on for as many whole repeats of itself as fit into these milliseconds.
constexpr std::int64_t kFlickCarry = 200;
constexpr float kOvershootSeconds = 0.1f;
constexpr float kGlideSeconds = 0.3f;

} // namespace

ZQScrollLayer::ZQScrollLayer(ScrollAxis axis) : m_axis(axis)
{
    moveAble = true;
    moveEffect = false;
    swallowTouches = true;
    followFinger(true);
}

ZQScrollLayer::~ZQScrollLayer()
{
    // The buttons belong to another node, and may stay after the list has gone.
    for (ZQSprite* button : m_scrollButtons) {
        if (button) {
            button->setOnClick(nullptr);
            button->eventTarget = nullptr;
        }
    }
}

void ZQScrollLayer::onEnter()
{
    ZQLayer::onEnter();
    loadFirstPageOnce(true, false);
}

float ZQScrollLayer::endPosition() const
{
    return m_axis.along(origin) + m_axis.forward() * std::max(m_contentLength - viewLength(), 0.f);
}

float ZQScrollLayer::getMinPosition() const
{
    return std::min(m_axis.along(origin), endPosition());
}

float ZQScrollLayer::getMaxPosition() const
{
    return std::max(m_axis.along(origin), endPosition());
}

float ZQScrollLayer::lengthOfFirst(int count) const
{
    float length = 0;
    for (int i = 0; i < std::min(count, getItemCount()); ++i)
        length += m_axis.along(m_items[i]->size()) + m_spacing;
    return length;
}

float ZQScrollLayer::getItemScrollPosition(int index) const
{
    return m_axis.forward() * std::min(lengthOfFirst(index + 1), m_axis.forward() * endPosition());
}

void ZQScrollLayer::setScrollRect(const Rect& rect)
{
    m_scrollRect = rect;
    setClipArea(rect, true);
    updateScrollPosition(0, 0);
}

void ZQScrollLayer::setTouchRect(const Rect& rect)
{
    m_touchRect = rect;
    setCustomizeTouchRect(rect, true);
}

void ZQScrollLayer::refreshScrollContent()
{
    m_contentLength = lengthOfFirst(getItemCount());
    updateScrollPosition(0, 0);
}

void ZQScrollLayer::setLimitScroll(bool limited, float extraAfterMax, float extraBeforeMin)
{
    constexpr float kUnbounded = 10000.f;
    const float low = getMinPosition() - extraBeforeMin;
    const float high = getMaxPosition() + extraAfterMax;
    m_limitScroll = limited;
    customizeMoveAbleRect =
        limited ? Rect::from(m_axis.point(low, -kUnbounded), m_axis.size(high - low, 2 * kUnbounded)) : Rect{};
}

void ZQScrollLayer::followFinger(bool follows)
{
    moveX = follows && m_axis.horizontal;
    moveY = follows && !m_axis.horizontal;
}

void ZQScrollLayer::pauseScroll()
{
    unschedule(&ZQScrollLayer::onResumeScrollTimer);
    followFinger(false);
    m_scrollPaused = true;
}

void ZQScrollLayer::resumeScroll()
{
    scheduleOnce(&ZQScrollLayer::onResumeScrollTimer, kResumeSeconds);
}

void ZQScrollLayer::onResumeScrollTimer()
{
    followFinger(true);
    m_scrollPaused = false;
}

bool ZQScrollLayer::containsTouchLocation(const Touch& touch)
{
    // The window stays put while the list moves, so "in the node" means in its parent here.
    if (customizeTouchRectEnabled && customizeTouchRectInNode)
        return customizeTouchRect.contains(locationInParent(touch));
    return ZQLayer::containsTouchLocation(touch);
}

void ZQScrollLayer::doEventTouchAble(Node* node, const Touch& touch)
{
    ZQLayer::doEventTouchAble(node, touch);
    m_itemDragging = false;
    stopAllActions();
    m_lastTouchLocation = locationInParent(touch);
}

bool ZQScrollLayer::doEventWillMoveTo(Node* node, ZQTouchEvent& event)
{
    if (!m_limitScroll) {
        const Vec2 location = locationInParent(event.touch);
        const float step = m_axis.along(location - std::exchange(m_lastTouchLocation, location));
        const float beyond = std::abs(position() - std::clamp(position(), getMinPosition(), getMaxPosition()));
        if (beyond > 0)
            event.setPosition(m_axis.with(event.position(), position() + step * kStretch / (beyond + kStretch)));
    }
    return ZQLayer::doEventWillMoveTo(node, event);
}

void ZQScrollLayer::doEventMoveEnded(Node* node, ZQTouchEvent& event)
{
    ZQLayer::doEventMoveEnded(node, event);
    if (enabled && !m_itemDragging && !m_scrollPaused)
        updateScrollPosition(m_axis.along(event.worldOffset()), event.duration);
    m_itemDragging = false;
}

void ZQScrollLayer::updateScrollPosition(float offset, std::int64_t duration)
{
    if (!m_isPageScrollAni)
        return;
    if (!pagingEnabled)
        scrollFreely(offset, duration);
    else if (std::abs(offset) <= kSwipeToTurnPage)
        showCurrPage(true);
    else if (offset * m_axis.forward() > 0)
        showNextPage();
    else
        showPrevPage();
}

void ZQScrollLayer::scrollFreely(float offset, std::int64_t duration)
{
    const bool isFlick = duration <= kLongestFlick && std::abs(offset) > kShortestFlick;
    const std::int64_t repeats = isFlick && duration > 0 ? kFlickCarry / duration : 0;
    const float aim = position() + offset * static_cast<float>(repeats);
    const float rest = std::clamp(aim, getMinPosition(), getMaxPosition());

    if (isFlick) {
        ActionRef overshoot;
        if (aim != rest && !m_limitScroll)
            overshoot = eased(Ease::SineIn, moveAlong(kOvershootSeconds, rest + std::copysign(kStretch, aim - rest)));
        runScroll(sequence(overshoot, eased(Ease::SineOut, moveAlong(kGlideSeconds, rest))));
    } else if (aim != rest) {
        runScroll(moveAlong(kSnapBackSeconds, rest));
    } else {
        doEventScrollStoped(this);
    }

    if (m_lazyLoad)
        lazyLoadPage(getPageFromPosition(rest), true);
    scrollButtonVisible(rest);
}

ActionRef ZQScrollLayer::moveAlong(float seconds, float to) const
{
    return moveTo(seconds, m_axis.with(getPosition(), to));
}

void ZQScrollLayer::runScroll(ActionRef movement)
{
    // Two moves at once would add up and overshoot.
    stopActionByTag(kScrollActionTag);
    runAction(tagged(kScrollActionTag, sequence(movement, call([this] { onScrollActionEndCallback(); }))));
}

void ZQScrollLayer::jumpTo(float to)
{
    stopActionByTag(kScrollActionTag);
    setPosition(m_axis.with(getPosition(), to));
}
