/*
 * Makes the items of a scrolling list from existing objects, picture files or a folder of
 * pictures. The folder and array forms end in itemsSpriteWithFileVector, and the layer forms run
 * the finished sprite items through itemsSpriteToLayer. An item's place in the result always
 * matches its place in the input.
 */
#include "framework/lists/ZQScrollItem.h"

#include "framework/touch/ZQLayer.h"
#include "framework/touch/ZQSprite.h"
#include "utils/ZQUtils.h"

using namespace engine;

// Null content is allowed and gives an item that only takes up space.
ZQScrollItem::ZQScrollItem(ZQBase* content, Size size)
    : width(size.width), height(size.height), m_content(content ? content->nodeInstance() : nullptr)
{}

ZQScrollItem* ZQScrollItem::create(ZQBase* content, float width, float height)
{
    return autoreleased<ZQScrollItem>(content, Size{width, height});
}

ZQScrollItems ZQScrollItem::itemsWithZQBaseArray(std::span<ZQBase* const> nodes, float width, float height)
{
    ZQScrollItems items;
    for (ZQBase* node : nodes)
        items.push_back(create(node, width, height));
    return items;
}

ZQScrollItems ZQScrollItem::itemsSpriteWithFileArray(std::span<const char* const> files, const Style& style)
{
    return itemsSpriteWithFileVector({files.begin(), files.end()}, style);
}

ZQScrollItems ZQScrollItem::itemsSpriteWithFileVector(const std::vector<std::string>& files, const Style& style)
{
    ZQScrollItems items;
    for (const std::string& file : files) {
        ZQSprite* sprite = style.withoutLoad ? ZQSprite::spriteWithoutLoad(file) : ZQSprite::create(file);
        if (sprite) {
            // The tag is the file's index, as items without a sprite are added too: the third file
            // gets tag 2 even if the second gave no sprite.
            sprite->setTag(static_cast<int>(items.size()));
            sprite->setPosition(style.position);
            sprite->setScale(style.scale);
        }
        items.push_back(make<ZQScrollItem>(sprite, style.size));
    }
    return items;
}

ZQScrollItems ZQScrollItem::itemsSpriteWithFolder(std::string_view path, const Style& style)
{
    std::vector<std::string> files;
    // The ascending order decides the order of the items and so their tags.
    ZQUtils::getFolderFiles(path, files, ".png", ZQFileOrder::Ascending);
    return itemsSpriteWithFileVector(files, style);
}

// Changes the given items themselves; only the list is passed by value.
ZQScrollItems ZQScrollItem::itemsSpriteToLayer(ZQScrollItems items, Vec2 position)
{
    int index = 0;
    for (ZQScrollItem* item : items) {
        if (item->m_content) {
            ZQLayer* layer = ZQLayer::create();
            item->m_content->setPosition(position);
            // The content joins the layer before m_content, the item's link to it, is replaced.
            layer->addChild2(item->getContentZQBase(), 0, index);
            item->m_content = layer;
        }
        // Empty items count too, so the tags inside the layers still match the places in the list.
        ++index;
    }
    return items;
}

ZQScrollItems ZQScrollItem::itemsLayerWithFileArray(std::span<const char* const> files, const Style& style)
{
    return itemsSpriteToLayer(itemsSpriteWithFileArray(files, style), style.position);
}

ZQScrollItems ZQScrollItem::itemsLayerWithFileVector(const std::vector<std::string>& files, const Style& style)
{
    return itemsSpriteToLayer(itemsSpriteWithFileVector(files, style), style.position);
}

ZQScrollItems ZQScrollItem::itemsLayerWithFolder(std::string_view path, const Style& style)
{
    return itemsSpriteToLayer(itemsSpriteWithFolder(path, style), style.position);
}
