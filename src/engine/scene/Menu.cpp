/*
 * Lets one finger at a time work a set of buttons. The menu turns a touch into a selected item,
 * follows the finger from item to item, and activates the one selected when the finger lifts.
 * m_tracking says that a touch has been claimed, m_selected which item is under it, possibly none.
 * An item shows its state by making one of up to three child pictures visible.
 */
#include "engine/scene/Menu.h"

namespace engine {
namespace {

Sprite* pictureOf(std::string_view file)
{
    return file.empty() ? nullptr : Sprite::create(file);
}

} // namespace

MenuItem* MenuItem::create(Handler handler)
{
    return autoreleased<MenuItem>(std::move(handler));
}

MenuItem* MenuItem::create(std::string_view normal, std::string_view selected, std::string_view disabled,
                           Handler handler)
{
    MenuItem* item = create(std::move(handler));
    item->setNormalImage(pictureOf(normal));
    item->setSelectedImage(pictureOf(selected));
    item->setDisabledImage(pictureOf(disabled));
    return item;
}

MenuItem::MenuItem(Handler handler) : m_handler(std::move(handler))
{
    setAnchorPoint({0.5f, 0.5f});
}

// The content size set here is also the area that Menu tests for touches. Passing null keeps the
// former size.
void MenuItem::setNormalImage(Sprite* image)
{
    replaceImage(m_normal, image);
    if (image)
        setContentSize(image->getContentSize());
}

void MenuItem::setSelectedImage(Sprite* image)
{
    replaceImage(m_selectedImage, image);
}

void MenuItem::setDisabledImage(Sprite* image)
{
    replaceImage(m_disabledImage, image);
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    refreshImages();
}

void MenuItem::setSelected(bool selected)
{
    m_selected = selected;
    refreshImages();
}

void MenuItem::activate()
{
    // The handler may remove this item or its whole menu; the reference keeps the item alive until
    // the handler returns.
    const Ref<MenuItem> alive = this;
    if (m_enabled && m_handler)
        m_handler(this);
}

void MenuItem::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    refreshImages();
}

void MenuItem::setColor(Color3 color)
{
    Node::setColor(color);
    refreshImages();
}

void MenuItem::replaceImage(Ref<Sprite>& slot, Sprite* image)
{
    removeChild(slot);
    slot = image;
    if (image) {
        // Puts the picture's bottom left corner on the item's own.
        image->setAnchorPoint({});
        addChild(image);
    }
    refreshImages();
}

void MenuItem::refreshImages()
{
    // Disabled outranks selected: an item that is both, but has no disabled picture, shows the
    // normal one and not the selected one.
    const Sprite* special = !m_enabled ? m_disabledImage.get() : m_selected ? m_selectedImage.get() : nullptr;
    const Sprite* shown = special ? special : m_normal.get();
    for (Sprite* image : {m_normal.get(), m_selectedImage.get(), m_disabledImage.get()}) {
        if (!image)
            continue;
        image->setVisible(image == shown);
        image->setOpacity(getOpacity());
        image->setColor(getColor());
    }
}

Menu::Menu()
{
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void Menu::setTouchPriority(int priority)
{
    // Replaces the options as a whole, so others set earlier through setTouchOptions are lost.
    setTouchOptions({.priority = priority, .swallows = true});
}

bool Menu::onTouchBegan(const Touch& touch)
{
    // A second finger is turned away while the first is still tracked.
    if (m_tracking || !m_enabled || !isShown())
        return false;
    select(itemAt(touch.location));
    m_tracking = m_selected != nullptr;
    return m_tracking;
}

void Menu::onTouchMoved(const Touch& touch)
{
    // Sliding off the items clears the selection but not m_tracking, so the finger can come back
    // to an item and still activate it.
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& /*touch*/)
{
    // Copied because stopTracking clears m_selected. The menu is reset before the handler runs, so
    // the handler finds it idle and the item unselected.
    const Ref<MenuItem> item = m_selected;
    stopTracking();
    if (item)
        item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/)
{
    stopTracking();
}

void Menu::onExit()
{
    // A touch cut short by leaving must not keep m_tracking set, or the menu would refuse touches
    // after its next entry.
    stopTracking();
    Layer::onExit();
}

bool Menu::isShown() const
{
    // Hidden ancestors keep the menu from being drawn but do not clear its own flag, so the whole
    // chain is checked.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

MenuItem* Menu::itemAt(Vec2 location) const
{
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() &&
            Rect::from({}, item->getContentSize()).contains(item->convertToNodeSpace(location)))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item)
{
    if (m_selected)
        m_selected->setSelected(false);
    m_selected = item;
    if (m_selected)
        m_selected->setSelected(true);
}

void Menu::stopTracking()
{
    select(nullptr);
    m_tracking = false;
}

} // namespace engine
