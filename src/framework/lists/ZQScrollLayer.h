#pragma once

#include "framework/lists/ScrollAxis.h"
#include "framework/lists/ZQScrollItem.h"
#include "framework/touch/ZQLayer.h"

#include <optional>

namespace engine {
class GradientLayer;
}
class ZQSprite;
class ZQTrackBar;

/// A row or column of items that follows the finger, resists beyond its ends, carries on after a flick and can snap to
/// pages. The items keep their places: the list itself moves, and "position" means its coordinate along its axis.
/// Its rectangles are in its parent's space. Make a `ZQHScrollLayer` or a `ZQVScrollLayer`.
class ZQScrollLayer : public ZQLayer {
public:
    /// Gets the list, the new page and the old one.
    using PageHandler = ZQHandler<void, int, int>;

    struct Setup {
        engine::Rect scrollRect;               ///< The window through which the items are seen.
        std::optional<engine::Rect> touchRect; ///< The scroll rectangle unless given.
        bool lazyLoad = false;                 ///< Only the pages around the present one are loaded and shown.
        Target target = nullptr;
        ZQTouchHandler onClick;
        std::uint8_t pressedOpacity = 255; ///< Together with white, items have no pressed look.
        engine::Color3 pressedColor = engine::kWhite;
        bool clickable = false;
        bool itemTouchClip = false; ///< An item that is a layer is hit in its whole slot, and only there.
        bool clip = false;
        float spacing = 0.f;
        bool itemDragOut = false;
    };

    struct PageItems {
        int first = -1; ///< -1 when the page has no item; it has no position then.
        int last = -1;
        float position = 0.f; ///< Where the list stands to show the page.
    };

    struct ButtonSetup {
        std::string leftFile; ///< In a vertical list the left button is the top one.
        std::string rightFile;
        float scale = 1.f;
        std::string sound;
        engine::Node* parent = nullptr; ///< The list's own parent unless given.
        engine::Vec2 leftPosition;      ///< Zero: at that end of the scroll rectangle.
        engine::Vec2 rightPosition;
        Target target = nullptr;
        ZQTouchHandler onClick;
    };

    ~ZQScrollLayer() override;

    bool isHScrollbox() const { return m_axis.horizontal; }

    // Filling. Entering the scene after a fill shows the first page, unless `setFirstPageLoaded(true)` came between.

    /// Replaces all children, the backgrounds too, by the items, side by side. Always true.
    bool initWithItems(ZQScrollItems items, const Setup& setup);
    /// Makes items of the children as they stand; the list's bounding box becomes its window.
    void initWithSubNodes(bool clip);
    /// The pressed picture of the items of the next `initWithItems`.
    void setSpriteItemSelectedSuffix(std::string_view suffix, std::string_view fileName);

    const ZQScrollItems& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null when there is no such item.
    ZQScrollItem* getItem(int index) const;
    void setSelectedItem(int index);
    int getSelectedItem() const { return m_selectedItem; }
    int getPreSelectedItem() const { return m_preSelectedItem; }

    // Pages. One is as long as the window.

    /// Returns the page shown: one beyond the ends is clamped, or wraps in a cyclic or undraggable list.
    float showPage(float page, bool asyncLoad, bool animated);
    float showCurrPage(bool animated) { return showPage(m_currentPage, true, animated); }
    float showNextPage() { return showPage(m_currentPage + 1, true, true); }
    float showPrevPage() { return showPage(m_currentPage - 1, true, true); }
    void showLast(bool asyncLoad, bool animated);
    void showPageAndHideOther(float page);
    void loadFirstPageOnce(bool asyncLoad, bool animated);
    void setFirstPageLoaded(bool loaded) { m_firstPageLoaded = loaded; }
    void lazyLoadPage(float page, bool asyncLoad);

    /// Without paging it has a fraction.
    float getCurrentPage() const;
    float getPageCount() const { return m_pageCount; }
    float getPageFromPosition(float position) const;
    PageItems getPageItems(float page) const;
    ZQScrollItem* getCurrentPageFirstItem() const { return getItem(getPageItems(getCurrentPage()).first); }

    // Scrolling.

    float getMinPosition() const;
    float getMaxPosition() const;
    /// The position at which that item has just left the window, or the last one possible.
    float getItemScrollPosition(int index) const;
    /// Settles the list after a drag of `offset` that took `duration` milliseconds; zeros only bring it into range.
    void updateScrollPosition(float offset, std::int64_t duration);
    /// Off, the list cannot be dragged and changes pages at once.
    void setIsPageScrollAni(bool on) { m_isPageScrollAni = moveAble = on; }
    bool getIsPageScrollAni() const { return m_isPageScrollAni; }
    void pauseScroll();
    /// Takes effect a moment later.
    void resumeScroll();
    bool isScrollPaused() const { return m_scrollPaused; }
    /// A hard stop this far beyond the present bounds, in place of the rubber band.
    void setLimitScroll(bool limited, float extraAfterMax, float extraBeforeMin);

    /// Also turns clipping on.
    void setScrollRect(const engine::Rect& rect);
    engine::Rect getScrollRect() const { return m_scrollRect; }
    void setTouchRect(const engine::Rect& rect);
    engine::Rect getTouchRect() const { return m_touchRect; }
    void setScrollContentLength(float length) { m_contentLength = length; }
    /// Measures the items again; the page count stays.
    void refreshScrollContent();

    // Handlers. They share a target of their own, apart from that of the touch handlers.

    /// An item was clicked: gets its content.
    void setOnClick(Target target, const ZQTouchHandler& handler) { m_onClick.assign(handler, target, m_target); }
    void setOnPageChange(Target target, const PageHandler& handler)
    {
        m_onPageChange.assign(handler, target, m_target);
    }
    void setOnScrollStoped(Target target, const ZQNodeHandler& handler)
    {
        m_onScrollStoped.assign(handler, target, m_target);
    }
    void onItemClick(engine::Node* node, const engine::Touch& touch);

    // Dragging an item out after a long press. A screen that wants it sets `itemDragOut`, and gives each item
    // `onItemTouchAble`, `onItemMoving` and `onItemTouchEnded` as its handlers, with the list as their target.

    /// False refuses the drag.
    void setOnDragBegan(Target target, const ZQTouchQuestion& handler)
    {
        m_onDragBegan.assign(handler, target, m_target);
    }
    void setOnDragMoving(Target target, const ZQEventHandler& handler)
    {
        m_onDragMoving.assign(handler, target, m_target);
    }
    void setOnDragEnded(Target target, const ZQEventHandler& handler)
    {
        m_onDragEnded.assign(handler, target, m_target);
    }
    void onItemTouchAble(engine::Node* node, const engine::Touch& touch);
    void onItemMoving(engine::Node* node, ZQTouchEvent& event);
    void onItemTouchEnded(engine::Node* node, ZQTouchEvent& event);
    void onItemWaitingDragEnded(engine::Node* node, const engine::Touch& touch) { doItemDragBegan(node, touch); }
    bool doItemDragBegan(engine::Node* node, const engine::Touch& touch);
    void doItemDragEnd(engine::Node* node, ZQTouchEvent& event);

    // Scroll buttons. They are no children of the list, but appear and fade with it; each shows while there is more
    // to see on its side.

    /// Replaces any earlier buttons.
    void showScrollButton(const ButtonSetup& setup);
    /// Null when the picture is missing.
    ZQSprite* createScrollButton(std::string_view file, engine::Node* parent, engine::Vec2 position, float scale);
    void onScrollButtonClick(engine::Node* button, const engine::Touch& touch);
    void removeScrollButton();
    void scrollButtonVisible(float position);
    void setScrollButtonVisible(bool visible);
    ZQSprite* getScrollButtonLeft() const { return m_scrollButtons[0]; }
    ZQSprite* getScrollButtonRight() const { return m_scrollButtons[1]; }

    void setVisible(bool visible) override;
    using ZQLayer::runActionFadeIn;
    using ZQLayer::runActionFadeOut;
    virtual void runActionFadeIn(float duration, float wait, bool changeVisible);
    virtual void runActionFadeOut(float duration, float wait);

    // Backgrounds, which scroll with the items, and the page indicator. Set them after the fill.

    /// False when there already is one.
    bool createBGLayerColor(engine::Color4 start, engine::Color4 end, engine::Vec2 direction);
    void setBackgroundGradientColor(engine::Color4 start, engine::Color4 end, engine::Vec2 direction);
    void setBackgroundColor(engine::Color4 color) { setBackgroundGradientColor(color, color, {0, -1}); }
    /// Null only removes the last one.
    void setBackground(ZQBase* node, float x, float y);
    void setPageChangedTrackbar(ZQTrackBar* trackbar);
    ZQTrackBar* getPageChangedTrackbar() const { return m_trackbar; }

    bool containsTouchLocation(const engine::Touch& touch) override;
    void doEventTouchAble(engine::Node* node, const engine::Touch& touch) override;
    bool doEventWillMoveTo(engine::Node* node, ZQTouchEvent& event) override;
    void doEventMoveEnded(engine::Node* node, ZQTouchEvent& event) override;
    virtual void doEventScrollStoped(engine::Node* node) { m_onScrollStoped.call(m_target, node); }

    bool pagingEnabled = true; ///< A release snaps to a page.
    bool cyclicPages = false;
    bool selectOnClick = false;
    bool itemDragOut = false;
    engine::Vec2 origin; ///< Where the list stands when its first item is at the window's start.

protected:
    explicit ZQScrollLayer(ScrollAxis axis);

    void onEnter() override;
    void onChildRemoved(engine::Node& child) override;

private:
    float position() const { return m_axis.along(getPosition()); }
    float viewLength() const { return m_axis.along(m_scrollRect.size()); }
    float endPosition() const;
    float lengthOfFirst(int count) const;
    ZQBase* contentAt(int index) const;

    void startFill(const engine::Rect& scrollRect, const engine::Rect& touchRect, bool clip);
    void finishFill(float contentLength);
    void placeItem(const ZQScrollItem& item, float distance, const Setup& setup);
    void prepareItem(ZQBase& content, const Setup& setup);

    float pageInRange(float page) const;
    bool stopsAtEnds() const { return m_isPageScrollAni && !cyclicPages; }
    void followFinger(bool follows);
    void onResumeScrollTimer();
    void scrollFreely(float offset, std::int64_t duration);
    engine::Ref<engine::Action> moveAlong(float seconds, float to) const;
    void runScroll(engine::Ref<engine::Action> movement);
    void jumpTo(float to);
    void onScrollActionEndCallback() { doEventScrollStoped(this); }

    ScrollAxis m_axis;
    ZQScrollItems m_items;
    engine::Rect m_scrollRect;
    engine::Rect m_touchRect;
    float m_contentLength = 0.f;
    float m_spacing = 0.f;
    bool m_lazyLoad = false;
    int m_selectedItem = -1;
    int m_preSelectedItem = -2;
    std::string m_itemSelectedSuffix;
    std::string m_itemSelectedFileName;

    float m_pageCount = 0.f;
    float m_currentPage = 0.f;
    float m_previousPage = 0.f;
    bool m_firstPageLoaded = false;

    bool m_isPageScrollAni = true;
    bool m_scrollPaused = false;
    bool m_limitScroll = false;
    bool m_itemDragging = false;
    engine::Vec2 m_lastTouchLocation;

    std::array<engine::Ref<ZQSprite>, 2> m_scrollButtons;
    std::string m_scrollButtonSound;
    engine::Ref<ZQTrackBar> m_trackbar;
    engine::Node* m_background = nullptr;                    ///< A child, or null.
    engine::GradientLayer* m_backgroundColorLayer = nullptr; ///< Likewise.

    Target m_target = nullptr;
    ZQTouchHandler m_onClick;
    ZQTouchHandler m_onScrollButtonClicked;
    PageHandler m_onPageChange;
    ZQNodeHandler m_onScrollStoped;
    ZQTouchQuestion m_onDragBegan;
    ZQEventHandler m_onDragMoving;
    ZQEventHandler m_onDragEnded;
};

class ZQHScrollLayer : public ZQScrollLayer {
public:
    static ZQHScrollLayer* create() { return engine::create<ZQHScrollLayer>(); }
    ZQHScrollLayer() : ZQScrollLayer({.horizontal = true}) {}
};

class ZQVScrollLayer : public ZQScrollLayer {
public:
    static ZQVScrollLayer* create() { return engine::create<ZQVScrollLayer>(); }
    ZQVScrollLayer() : ZQScrollLayer({.horizontal = false}) {}
};
