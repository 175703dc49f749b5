/*
 * Turns a wheel of items by drag, fling or click. Every item sits in a sector layer with a fixed
 * rotation, and the whole wheel rotates to bring a sector to the top. m_currentRotate holds the
 * unreduced angle, from which the node's rotation is reduced to one turn; this lets a wheel hold
 * more than a turn's worth of items. Both a click and the end of a drag finish in rotateTo, which
 * also refreshes the visible items.
 */
#include "framework/lists/ZQWheelLayer.h"

#include "engine/actions/Actions.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kFullTurn = 360.f;
// At this rotation a sector's x axis points up, so an item that slides along x moves outwards from
// the wheel.
constexpr float kFirstSector = -90.f;
constexpr int kSlideTag = 3256;
constexpr float kTurnSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;

// A drag counts as a fling when it lasts at most this many milliseconds and covers more than
// kShortestFling horizontally.
constexpr std::int64_t kLongestFling = 299;
constexpr float kShortestFling = 30.f;
/// The degrees that a fling adds for each unit a millisecond.
constexpr float kFlingGain = 20.f;

void slide(const ZQWheelItem& item, float seconds, float outward)
{
    ZQBase* content = item.getContent();
    // Stops only an earlier slide and leaves the content's other actions running. The target is
    // measured from the saved position, so interrupted slides do not add up.
    content->nodeInstance()->stopActionByTag(kSlideTag);
    content->nodeInstance()->runAction(
        tagged(kSlideTag, moveTo(seconds, content->getSavedPosition() + Vec2{outward, 0})));
}

} // namespace

bool ZQWheelLayer::init()
{
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    moveAble = true;
    noClickMoveEffect();
    return ZQLayer::init();
}

void ZQWheelLayer::initWithItems(ZQWheelItems items, float angleStep, std::uint8_t itemPressedOpacity,
                                 Color3 itemPressedColor, float slideDistance)
{
    m_items = std::move(items);
    m_slideDistance = slideDistance;
    for (int i = 0; i < getItemCount(); ++i) {
        ZQBase* content = m_items[i]->getContent();
        // onItemClick reads this tag back as the item's index.
        content->nodeInstance()->setTag(i);
        content->pressedOpacity = itemPressedOpacity;
        content->pressedColor = itemPressedColor;
        // The resting place that slide starts from and returns to.
        content->saveCurrentPosition();
        content->setOnClick(this, &ZQWheelLayer::onItemClick);

        ZQLayer* sector = m_items[i]->getLayer();
        sector->setIgnoreAnchorPointForPosition(false);
        sector->setAnchorPoint({0.5f, 0.5f});
        sector->setPosition(getContentSize().center());
        sector->setRotation(kFirstSector + static_cast<float>(i) * angleStep);
        sector->setTag(i);
        addChild(sector);
    }
    // The furthest the wheel may turn: five items at a step of 30 give 120, so it rests between 0
    // and -120. The maximum keeps an empty wheel at 0.
    m_span = static_cast<float>(std::max(getItemCount() - 1, 0)) * angleStep;
    m_currentRotate = 0;
    resetItemsVisible(0);
}

ZQWheelItem* ZQWheelLayer::getItem(int index) const
{
    return index >= 0 && index < getItemCount() ? m_items[index].get() : nullptr;
}

void ZQWheelLayer::onItemClick(Node* node, const Touch& touch)
{
    setSelectedItem(node->getTag());
    m_onClick.call(m_target, node, touch);
}

void ZQWheelLayer::setSelectedItem(int index)
{
    m_prevSelectedItem = std::exchange(m_selectedItem, index);
    // If the same item is selected again, the slide outwards below replaces this one.
    if (const ZQWheelItem* previous = getItem(m_prevSelectedItem))
        slide(*previous, kSettleSeconds, 0);
    if (const ZQWheelItem* selected = getItem(index)) {
        slide(*selected, kTurnSeconds, m_slideDistance);
        // Turns the sector to the top: item 2 at a step of 30 has rotation -30, so the wheel goes
        // to -60 and the two add up to -90.
        rotateTo(kFirstSector - selected->getLayer()->getRotation(), true, kTurnSeconds);
    }
}

void ZQWheelLayer::rotateTo(float angle, bool animated, float duration)
{
    stopAllActions();
    // The engine's action must be named in full, since this method hides it.
    if (animated)
        runAction(eased(Ease::SineOut, engine::rotateTo(duration, normalRotate(angle))));
    else
        setRotation(normalRotate(angle));
    m_currentRotate = angle;
    resetItemsVisible(static_cast<int>(angle));
}

void ZQWheelLayer::resetItemsVisible(int rotation)
{
    // The sector rotation that is at the top for this wheel rotation. With 20 items at a step of
    // 30 and a rotation of -300, it is 210, and sectors from 30 to 390 show. Items 0 to 3 are
    // hidden, as they would lie on items 12 to 15.
    const float middle = kFirstSector - static_cast<float>(rotation);
    for (const ZQWheelItem* item : m_items) {
        const bool visible = std::abs(item->getLayer()->getRotation() - middle) <= kFullTurn / 2;
        item->getLayer()->setVisible(visible);
        item->getContent()->nodeInstance()->setVisible(visible);
    }
}

float ZQWheelLayer::getWheelLayerPointDegree(Vec2 point) const
{
    return kFullTurn - ZQUtils::radianToDegree(ZQUtils::twoPointRadianNormal(point, getPosition()));
}

float ZQWheelLayer::normalRotate(float angle)
{
    // The sign is kept: -400 becomes -40.
    return std::fmod(angle, kFullTurn);
}

void ZQWheelLayer::doEventTouchAble(Node* node, const Touch& touch)
{
    ZQLayer::doEventTouchAble(node, touch);
    stopAllActions();
    // The first move is measured from here. Points are taken in the parent's space, because the
    // wheel's own space turns with it.
    m_lastTouchAngle = getWheelLayerPointDegree(locationInParent(touch));
}

bool ZQWheelLayer::doEventWillMoveTo(Node* node, ZQTouchEvent& event)
{
    ZQLayer::doEventWillMoveTo(node, event);
    // Each step takes the shorter way, so that passing from 360 to 0 is no full turn.
    const float angle = getWheelLayerPointDegree(locationInParent(event.touch));
    // A move from 350 to 10 differs by -340, which becomes a step of 20.
    m_currentRotate += std::remainder(angle - std::exchange(m_lastTouchAngle, angle), kFullTurn);
    setRotation(normalRotate(m_currentRotate));
    return false;
}

void ZQWheelLayer::doEventMoveEnded(Node* node, ZQTouchEvent& event)
{
    ZQLayer::doEventMoveEnded(node, event);
    // The test for a positive duration also protects the division below.
    const bool isFling =
        event.duration > 0 && event.duration <= kLongestFling && std::abs(event.offsetX) > kShortestFling;
    const float carry = isFling ? kFlingGain * event.offsetX / static_cast<float>(event.duration) : 0;
    // A fling of -60 in 100 milliseconds carries -12 degrees; from -115 with a span of 120 that
    // gives -127, held at -120. Whole degrees suit resetItemsVisible, which takes an integer.
    const float rest = std::trunc(std::max(std::min(m_currentRotate + carry, 0.f), -m_span));
    rotateTo(rest, true, isFling ? kTurnSeconds : kSettleSeconds);
}
