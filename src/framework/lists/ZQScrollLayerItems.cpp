#include "framework/lists/ZQScrollLayer.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// A last page that would fill less of the window than this is dropped.
constexpr float kSmallestLastPage = 0.05f;

constexpr int kLongPressTag = 19123;
constexpr float kLongPressSeconds = 0.3f;
constexpr float kLongPressTolerance = 10.f;

} // namespace

bool ZQScrollLayer::initWithItems(ZQScrollItems items, const Setup& setup)
{
    startFill(setup.scrollRect, setup.touchRect.value_or(setup.scrollRect), setup.clip);
    m_lazyLoad = setup.lazyLoad;
    m_target = setup.target;
    setOnClick(setup.target, setup.onClick);
    itemDragOut = setup.itemDragOut;
    m_spacing = std::max(setup.spacing, 0.f);
    removeAllChildren();

    m_items = std::move(items);
    float length = 0;
    for (int index = 0; const ZQScrollItem* item : m_items) {
        if (ZQBase* content = item->getContentZQBase()) {
            item->getContentNode()->setTag(index);
            placeItem(*item, length, setup);
            prepareItem(*content, setup);
            addChild2(content);
        }
        length += m_axis.along(item->size()) + m_spacing;
        ++index;
    }
    finishFill(length);
    return true;
}

void ZQScrollLayer::placeItem(const ZQScrollItem& item, float distance, const Setup& setup)
{
    Node* node = item.getContentNode();
    const float leadingAnchor = m_axis.leading({0, 0, 1, 1});
    if (m_spacing > 0)
        node->setAnchorPoint(m_axis.with(node->getAnchorPoint(), leadingAnchor));

    const float extent = m_axis.along(item.size());
    const float anchor = m_axis.along(node->getAnchorPoint());
    const float toAnchor = distance + extent * m_axis.distance(leadingAnchor, anchor);
    node->setPosition(m_axis.with(node->getPosition(), m_axis.further(m_axis.leading(m_scrollRect), toAnchor)));

    if (setup.itemTouchClip && nodeZQInstanceType(node) == ZQInstanceType::Layer) {
        const Vec2 corner = m_axis.with(m_touchRect.origin() - node->getPosition(), -extent * anchor);
        const Size slot = m_axis.size(extent, m_axis.across(m_touchRect.size()));
        item.getContentZQBase()->setCustomizeTouchRect(Rect::from(corner, slot), true);
    }
}

void ZQScrollLayer::prepareItem(ZQBase& content, const Setup& setup)
{
    // Items hear of a touch first, and leave it to the list as well.
    content.touchPriority = touchPriority - 1;
    content.swallowTouches = false;
    content.clickAble = false;
    if (setup.clickable || selectOnClick)
        content.setOnClick(this, &ZQScrollLayer::onItemClick);

    if (setup.pressedOpacity == 255 && setup.pressedColor == kWhite)
        content.noClickMoveEffect();
    content.pressedOpacity = setup.pressedOpacity;
    content.pressedColor = setup.pressedColor;
    if (!m_itemSelectedSuffix.empty())
        content.setSelectedSpriteSuffix(m_itemSelectedSuffix, m_itemSelectedFileName);
}

void ZQScrollLayer::initWithSubNodes(bool clip)
{
    startFill(getBoundingBox(), getBoundingBox(), clip);
    origin = m_axis.with(origin, position());

    const float start = m_axis.leading(Rect::from({}, getContentSize()));
    std::vector<Ref<Node>> nodes = getChildren();
    std::ranges::stable_sort(nodes, {},
                             [&](Node* node) { return m_axis.distance(start, m_axis.along(node->getPosition())); });

    const Vec2 scale{getScaleX(), getScaleY()};
    float slotStart = 0;
    float length = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A slot reaches to the middle of the gap before the next child.
        const float end = m_axis.distance(start, m_axis.trailing(nodes[i]->getBoundingBox()));
        const bool isLast = i + 1 == nodes.size();
        const float next = isLast ? end : m_axis.distance(start, m_axis.leading(nodes[i + 1]->getBoundingBox()));
        const float slotEnd = (end + next) / 2;
        const Size slot = m_axis.size(slotEnd - slotStart, m_axis.across(getContentSize()));

        nodes[i]->setTag(static_cast<int>(i));
        m_items.push_back(ZQScrollItem::create(convertToZQBase(nodes[i]), slot.width * scale.x, slot.height * scale.y));
        slotStart = slotEnd;
        length = std::max(length, end);
    }
    finishFill(length * m_axis.along(scale));
}

void ZQScrollLayer::startFill(const Rect& scrollRect, const Rect& touchRect, bool clip)
{
    m_scrollRect = scrollRect;
    setTouchRect(touchRect);
    if (clip)
        setClipArea(scrollRect, true);
    m_items.clear();
    m_preSelectedItem = -2;
    m_selectedItem = -1;
}

void ZQScrollLayer::finishFill(float contentLength)
{
    m_contentLength = contentLength;
    const float pages = viewLength() > 0 ? contentLength / viewLength() : 0;
    m_pageCount = std::floor(pages) + (pages - std::floor(pages) > kSmallestLastPage ? 1.f : 0.f);
    m_currentPage = m_previousPage = 0;
    m_firstPageLoaded = false;
}

void ZQScrollLayer::setSpriteItemSelectedSuffix(std::string_view suffix, std::string_view fileName)
{
    m_itemSelectedSuffix = suffix;
    m_itemSelectedFileName = fileName;
}

ZQScrollItem* ZQScrollLayer::getItem(int index) const
{
    return index >= 0 && index < getItemCount() ? m_items[index].get() : nullptr;
}

ZQBase* ZQScrollLayer::contentAt(int index) const
{
    const ZQScrollItem* item = getItem(index);
    return item ? item->getContentZQBase() : nullptr;
}

void ZQScrollLayer::setSelectedItem(int index)
{
    m_preSelectedItem = m_selectedItem;
    if (ZQBase* previous = contentAt(m_preSelectedItem))
        previous->setIsSelected(false);
    m_selectedItem = index;
    if (ZQBase* selected = contentAt(index))
        selected->setIsSelected(true);
}

void ZQScrollLayer::onItemClick(Node* node, const Touch& touch)
{
    if (!m_touchRect.contains(locationInParent(touch)))
        return;
    if (selectOnClick)
        setSelectedItem(node->getTag());
    m_onClick.call(m_target, node, touch);
}

void ZQScrollLayer::onItemTouchAble(Node* node, const Touch& touch)
{
    if (itemDragOut)
        node->runAction(tagged(kLongPressTag,
                               after(kLongPressSeconds, [this, node, touch] { onItemWaitingDragEnded(node, touch); })));
}

void ZQScrollLayer::onItemMoving(Node* node, ZQTouchEvent& event)
{
    if (!itemDragOut)
        return;
    if (m_itemDragging)
        m_onDragMoving.call(m_target, node, event);
    else if (std::abs(m_axis.along(event.worldOffset())) > kLongPressTolerance)
        node->stopActionByTag(kLongPressTag);
}

void ZQScrollLayer::onItemTouchEnded(Node* node, ZQTouchEvent& event)
{
    if (!itemDragOut)
        return;
    node->stopActionByTag(kLongPressTag);
    doItemDragEnd(node, event);
}

bool ZQScrollLayer::doItemDragBegan(Node* node, const Touch& touch)
{
    if (!m_onDragBegan.call(m_target, node, touch))
        return false;
    followFinger(false);
    m_itemDragging = true;
    return true;
}

void ZQScrollLayer::doItemDragEnd(Node* node, ZQTouchEvent& event)
{
    if (!m_itemDragging)
        return;
    followFinger(true);
    m_onDragEnded.call(m_target, node, event);
}
