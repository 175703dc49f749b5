/*
 * Looks up, replaces and converts the sub-nodes that a property list has named. A key's place in
 * m_spriteKeys is also the node's tag and, when it is added, its z-order, so lookups turn a key
 * into an index and the index into a child. Sprites turned into menu items move under m_menu but
 * keep their tag, so the same lookups still find them.
 */
#include "framework/layout/ZQNodePList.h"

#include "engine/scene/Menu.h"
#include "engine/system/Log.h"
#include "framework/touch/ZQSprite.h"
#include "utils/ZQTexts.h"

#include <algorithm>

using namespace engine;

namespace {

// A place whose entry was left out on loading also gives the empty key.
std::string keyAt(const std::vector<std::string>& keys, int index)
{
    return index >= 0 && index < std::ssize(keys) ? keys[index] : "";
}

} // namespace

ZQNodePList::ZQNodePList() = default;
ZQNodePList::~ZQNodePList() = default;

void ZQNodePList::loadVisibleSpriteTexture(bool async)
{
    for (int index = 0; index < getSubNodeCount(); ++index) {
        // Null for a gap in the indexes and for a sub-node that is not a ZQSprite.
        ZQSprite* sprite = getSubSpriteByIndex(index);
        if (sprite && sprite->isVisible() && !sprite->getSpriteFileName().empty())
            sprite->loadSpriteTexture(async);
    }
}

int ZQNodePList::getIndexByKey(const std::vector<std::string>& keys, std::string_view key)
{
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

Node* ZQNodePList::getSubNodeByIndex(int index)
{
    // A failed key lookup hands in -1, which ends here and is not searched for as a tag.
    if (index < 0)
        return nullptr;
    Node* child = getNodeInstance()->getChildByTag(index);
    return child || !m_menu ? child : m_menu->getChildByTag(index);
}

Node* ZQNodePList::getSubNodeByKey(std::string_view key)
{
    const int index = getSubNodeIndexByKey(key);
    if (index < 0)
        log::error("{}: node \"{}\" is missing", m_path, key);
    return getSubNodeByIndex(index);
}

ZQSprite* ZQNodePList::getSubSpriteByIndex(int index)
{
    return dynamic_cast<ZQSprite*>(getSubNodeByIndex(index));
}

ZQSprite* ZQNodePList::getSubSpriteByKey(std::string_view key)
{
    return dynamic_cast<ZQSprite*>(getSubNodeByKey(key));
}

std::string ZQNodePList::getSubKeyByIndex(int index) const
{
    return keyAt(m_spriteKeys, index);
}

const Rect* ZQNodePList::getRectByIndex(int index) const
{
    return index >= 0 && index < getRectsCount() ? &m_rects[index] : nullptr;
}

std::string ZQNodePList::getRectKeyByIndex(int index) const
{
    return keyAt(m_rectKeys, index);
}

void ZQNodePList::addSubNode(std::string_view key, Node* node)
{
    // Taken before the key is appended, so it equals the new key's place: with three keys present,
    // the node gets tag 3.
    const int index = getSubNodeCount();
    m_spriteKeys.emplace_back(key);
    getNodeInstance()->addChild(node, index, index);
}

bool ZQNodePList::setSubNode(int index, Node* node)
{
    // The present node may sit in the menu; the new one goes directly under the holding node
    // either way.
    if (Node* present = getSubNodeByIndex(index))
        present->removeFromParent();
    getNodeInstance()->addChild(node, index, index);
    return true;
}

void ZQNodePList::setSubNode(std::string_view key, Node* node)
{
    // Looks up the index and not the node, because a new key is no error here and should not be
    // logged.
    if (const int index = getSubNodeIndexByKey(key); index >= 0)
        setSubNode(index, node);
    else
        addSubNode(key, node);
}

void ZQNodePList::setSubSpriteOnClick(std::string_view key, RefCounted* target, const ZQTouchHandler& handler,
                                      int priority, std::string_view suffix, std::string_view file)
{
    ZQSprite* sprite = getSubSpriteByKey(key);
    if (!sprite)
        return;
    sprite->setOnClick(target, handler);
    sprite->touchPriority = priority;
    sprite->swallowTouches = true;
    sprite->setSelectedSpriteSuffix(suffix, file, false);
}

void ZQNodePList::convertSpriteToMenuItem(std::string_view key, bool withSelected, bool withDisabled,
                                          RefCounted* target, const ZQNodeHandler& handler, int priority)
{
    // The reference keeps the sprite alive after it leaves its parent, since its z-order and tag
    // are read after that.
    const Ref<ZQSprite> sprite = getSubSpriteByKey(key);
    if (!sprite)
        return;
    const std::string& normal = sprite->getSpriteFileName();
    // For example, "play.png" gives "play_selected.png"; a picture that was not asked for is
    // passed as an empty name.
    const std::string selected = withSelected ? ZQTexts::replace(normal.c_str(), ".png", "_selected.png") : "";
    const std::string disabled = withDisabled ? ZQTexts::replace(normal.c_str(), ".png", "_disabled.png") : "";
    // The handler is copied into the item, but the target is held as a plain pointer, so it must
    // still exist when the item is clicked.
    MenuItem* item = MenuItem::create(normal, selected, disabled,
                                      [target, handler](MenuItem* sender) { handler.call(target, sender); });
    item->setScale(sprite->getScale());
    item->setRotation(sprite->getRotation());
    item->setAnchorPoint(sprite->getAnchorPoint());
    item->setPosition(sprite->getPosition());

    sprite->removeFromParent();
    // The item takes over the sprite's tag, by which getSubNodeByIndex finds it in the menu.
    menu(priority).addChild(item, sprite->getZOrder(), sprite->getTag());
}

Menu& ZQNodePList::menu(int priority)
{
    if (!m_menu) {
        m_menu = Menu::create();
        // Items take their sprites' positions unchanged, so the menu's origin has to coincide with
        // that of the holding node.
        m_menu->setIgnoreAnchorPointForPosition(false);
        m_menu->setAnchorPoint({});
        m_menu->setTouchPriority(priority);
        getNodeInstance()->addChild(m_menu);
    }
    return *m_menu;
}
