/*
 * Adds what surrounds a scroll layer's content: a button for each end, a gradient and a background
 * node. The buttons hang on the given parent or else on the layer's own parent, so the layer's
 * visibility and fades are passed on to them here. Which button shows follows from the scroll
 * position. The gradient and the background node are children of the layer, and onChildRemoved
 * clears the pointers to them whoever removes them.
 */
#include "framework/lists/ZQScrollLayer.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/touch/ZQSprite.h"
#include "utils/ZQUtils.h"

using namespace engine;

namespace {

// The click handler tells the two buttons apart by these tags, since both share it.
constexpr int kLeftButtonTag = -10001;
constexpr int kRightButtonTag = -10002;
constexpr int kButtonZ = 9999;
constexpr int kBackgroundZ = -1000;
// Lower than kBackgroundZ, so the gradient lies behind the background node.
constexpr int kBackgroundColorZ = -999999;

} // namespace

void ZQScrollLayer::showScrollButton(const ButtonSetup& setup)
{
    removeScrollButton();
    // Must come before the buttons are made: createScrollButton looks at this handler to decide
    // whether they take clicks.
    m_onScrollButtonClicked.assign(setup.onClick, setup.target, m_target);
    m_scrollButtonSound = setup.sound;

    const auto addButton = [&](std::string_view file, Vec2 place, int tag, float edge, float inward) {
        ZQSprite* button = createScrollButton(file, setup.parent, place, setup.scale);
        if (!button)
            return button;
        button->setTag(tag);
        // A position of (0, 0) asks for automatic placement: the button is centred across the
        // scroll area and moved inwards by half its length, so that its outer side touches the
        // edge. A button 40 long sits 20 inside. The bounding box already includes the scale.
        if (place == Vec2{}) {
            const float inset = inward * m_axis.along(button->getBoundingBox().size()) / 2;
            button->setPosition(m_axis.with(m_scrollRect.center(), m_axis.further(edge, inset)));
        }
        return button;
    };
    m_scrollButtons[0] = addButton(setup.leftFile, setup.leftPosition, kLeftButtonTag, m_axis.leading(m_scrollRect), 1);
    m_scrollButtons[1] =
        addButton(setup.rightFile, setup.rightPosition, kRightButtonTag, m_axis.trailing(m_scrollRect), -1);
    // Buttons are created hidden, so this call is what first shows them.
    scrollButtonVisible(position());
}

ZQSprite* ZQScrollLayer::createScrollButton(std::string_view file, Node* parent, Vec2 position, float scale)
{
    ZQSprite* button = ZQSprite::create(file);
    if (!button)
        return nullptr;
    button->setPosition(position);
    button->setScale(scale);
    button->setVisible(false);
    button->swallowTouches = true;
    button->touchPriority = touchPriority - 2;
    // Decided once, at creation. If paging is switched on later without a handler set, the buttons
    // must be made again to react.
    if (pagingEnabled || m_onScrollButtonClicked)
        button->setOnClick(this, &ZQScrollLayer::onScrollButtonClick);
    // With neither a given parent nor a parent of the layer, the button is added nowhere, so the
    // layer should be in the scene tree first unless a parent is given.
    if (Node* holder = parent ? parent : getParent())
        holder->addChild(button, kButtonZ);
    return button;
}

void ZQScrollLayer::onScrollButtonClick(Node* button, const Touch& touch)
{
    // Paging is tested again at each click, because a button may be wired only for the caller's
    // handler. The sound and that handler follow in either case.
    if (pagingEnabled && button->getTag() == kLeftButtonTag)
        showPrevPage();
    else if (pagingEnabled && button->getTag() == kRightButtonTag)
        showNextPage();
    if (!m_scrollButtonSound.empty())
        ZQUtils::playEffect(m_scrollButtonSound);
    m_onScrollButtonClicked.call(m_target, button, touch);
}

void ZQScrollLayer::removeScrollButton()
{
    // The slots are emptied before the first removal, so code that runs during it finds no buttons
    // here.
    for (ZQSprite* button : std::exchange(m_scrollButtons, {}))
        if (button)
            button->removeFromParent();
}

// Each button shows only while there is something left to scroll to on its side; a layer that does
// not stop at its ends shows both. With forward 1, origin 0 and end 300, position 0 gives 0 for
// the left, which hides it, and 300 for the right, which shows it. Multiplying by forward keeps
// the test valid when positions fall instead.
void ZQScrollLayer::scrollButtonVisible(float position)
{
    if (ZQSprite* left = getScrollButtonLeft())
        left->setVisible(!stopsAtEnds() || (position - m_axis.along(origin)) * m_axis.forward() > 0);
    if (ZQSprite* right = getScrollButtonRight())
        right->setVisible(!stopsAtEnds() || (endPosition() - position) * m_axis.forward() > 0);
}

void ZQScrollLayer::setScrollButtonVisible(bool visible)
{
    // Showing does not force both buttons on; the scroll position still decides.
    if (visible) {
        scrollButtonVisible(position());
        return;
    }
    for (ZQSprite* button : m_scrollButtons)
        if (button)
            button->setVisible(false);
}

void ZQScrollLayer::setVisible(bool visible)
{
    ZQLayer::setVisible(visible);
    setScrollButtonVisible(visible);
}

void ZQScrollLayer::runActionFadeIn(float duration, float wait, bool changeVisible)
{
    ZQLayer::runActionFadeIn(duration, wait, changeVisible, 0, false);
    // Picks the buttons that suit the current position, and only those fade in below.
    setScrollButtonVisible(true);
    for (ZQSprite* button : m_scrollButtons) {
        if (button && button->isVisible()) {
            // The fades are told not to stop other actions, so an earlier fade that is still
            // running is ended here.
            button->stopAllActions();
            // A fade without a wait would not show it again.
            button->setVisible(wait <= 0);
            button->runActionFadeIn(duration, wait, true, 0, false);
        }
    }
}

void ZQScrollLayer::runActionFadeOut(float duration, float wait)
{
    ZQLayer::runActionFadeOut(duration, wait, false, 0, false);
    for (ZQSprite* button : m_scrollButtons) {
        if (button && button->isVisible()) {
            button->stopAllActions();
            button->runActionFadeOut(duration, wait, false, 0, false);
        }
    }
}

bool ZQScrollLayer::createBGLayerColor(Color4 start, Color4 end, Vec2 direction)
{
    if (m_backgroundColorLayer)
        return false;

    // It reaches a window beyond both ends, so that no stretch uncovers its edge.
    const float margin = m_axis.along(director().getWinSize());
    // Horizontal content extends forwards from the origin, vertical content backwards. With a
    // content length of 1000 and a window of 800, the gradient covers -800 to 1800 in a horizontal
    // layer and -1800 to 800 in a vertical one.
    const float reachBack = margin + (m_axis.horizontal ? 0 : m_contentLength);
    m_backgroundColorLayer = GradientLayer::create(start, end, direction);
    m_backgroundColorLayer->setPosition(m_scrollRect.origin() - m_axis.point(reachBack, 0));
    m_backgroundColorLayer->setContentSize(
        m_axis.size(m_contentLength + 2 * margin, m_axis.across(m_scrollRect.size())));
    addChild(m_backgroundColorLayer, kBackgroundColorZ);
    return true;
}

void ZQScrollLayer::setBackgroundGradientColor(Color4 start, Color4 end, Vec2 direction)
{
    // A new gradient already has these values; only an existing one needs them set.
    if (createBGLayerColor(start, end, direction))
        return;
    m_backgroundColorLayer->setStartColor(start);
    m_backgroundColorLayer->setEndColor(end);
    m_backgroundColorLayer->setDirection(direction);
}

void ZQScrollLayer::setBackground(ZQBase* node, float x, float y)
{
    // Removal reaches onChildRemoved, which clears m_background, so a null node simply leaves the
    // layer without a background.
    if (m_background)
        m_background->removeFromParent();
    if (!node)
        return;
    node->nodeInstance()->setPosition({x, y});
    addChild2(node, kBackgroundZ);
    m_background = node->nodeInstance();
}

void ZQScrollLayer::onChildRemoved(Node& child)
{
    ZQLayer::onChildRemoved(child);
    if (&child == m_background)
        m_background = nullptr;
    if (&child == m_backgroundColorLayer)
        m_backgroundColorLayer = nullptr;
}
