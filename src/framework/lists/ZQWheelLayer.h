#pragma once

#include "framework/touch/ZQLayer.h"

/// One entry of a wheel: the sector that is turned into place, and the node inside it that takes the clicks.
/// It keeps both alive.
class ZQWheelItem : public engine::RefCounted {
public:
    static ZQWheelItem* create(ZQLayer* layer, ZQBase* content)
    {
        return engine::autoreleased<ZQWheelItem>(layer, content);
    }
    ZQWheelItem(ZQLayer* layer, ZQBase* content) : m_layer(layer), m_content(content->nodeInstance()) {}

    ZQLayer* getLayer() const { return m_layer; }
    ZQBase* getContent() const { return ZQBase::convertToZQBase(m_content); }

private:
    engine::Ref<ZQLayer> m_layer;
    engine::Ref<engine::Node> m_content;
};

using ZQWheelItems = std::vector<engine::Ref<ZQWheelItem>>;

/// A menu that is turned by dragging around its position. A tapped item turns to the top and slides outwards.
/// Angles are degrees, clockwise.
class ZQWheelLayer : public ZQLayer {
public:
    static ZQWheelLayer* create() { return engine::create<ZQWheelLayer>(); }
    bool init() override;

    void initWithItems(ZQWheelItems items, float angleStep, std::uint8_t itemPressedOpacity,
                       engine::Color3 itemPressedColor, float slideDistance);
    const ZQWheelItems& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null when there is no such item.
    ZQWheelItem* getItem(int index) const;

    /// An item was clicked: gets its content.
    void setOnClick(Target target, const ZQTouchHandler& handler) { m_onClick.assign(handler, target, m_target); }
    void onItemClick(engine::Node* node, const engine::Touch& touch);
    /// An index that names no item only takes the last selection back.
    void setSelectedItem(int index);
    int getSelectedItem() const { return m_selectedItem; }
    int getPrevSelectedItem() const { return m_prevSelectedItem; }

    void rotateTo(float angle, bool animated, float duration);
    /// Not reduced to one turn: from 0 for the first item down to minus the span of all.
    float getCurrentRotate() const { return m_currentRotate; }
    /// Shows only the turn's worth of items that lies around that rotation.
    void resetItemsVisible(int rotation);
    /// The direction of a point of the parent's space from the wheel's position: above 0, up to 360.
    float getWheelLayerPointDegree(engine::Vec2 point) const;
    static float normalRotate(float angle);

    void doEventTouchAble(engine::Node* node, const engine::Touch& touch) override;
    bool doEventWillMoveTo(engine::Node* node, ZQTouchEvent& event) override;
    void doEventMoveEnded(engine::Node* node, ZQTouchEvent& event) override;

private:
    ZQWheelItems m_items;
    int m_prevSelectedItem = -1;
    int m_selectedItem = -1;
    float m_slideDistance = 50.f;
    float m_span = 0.f;
    float m_currentRotate = 0.f;
    float m_lastTouchAngle = 0.f;
    Target m_target = nullptr;
    ZQTouchHandler m_onClick;
};
