#pragma once

#include "framework/touch/ZQBase.h"

#include <span>

class ZQScrollItem;
using ZQScrollItems = std::vector<engine::Ref<ZQScrollItem>>;

/// One entry of a scroll list: a framework node, which it keeps alive, and the room that it takes.
class ZQScrollItem : public engine::RefCounted {
public:
    /// How the factories below set up each sprite.
    struct Style {
        bool withoutLoad = false; ///< The list loads the picture when its page comes near.
        engine::Vec2 position;
        float scale = 1.f;
        engine::Size size; ///< The item's room.
    };

    static ZQScrollItem* create(ZQBase* content, float width, float height);
    static ZQScrollItem* itemWithZQBase(ZQBase* content, float width, float height)
    {
        return create(content, width, height);
    }

    static ZQScrollItems itemsWithZQBaseArray(std::span<ZQBase* const> nodes, float width, float height);
    /// A sprite for each file, tagged with its index. A missing picture gives an item without content.
    static ZQScrollItems itemsSpriteWithFileArray(std::span<const char* const> files, const Style& style);
    static ZQScrollItems itemsSpriteWithFileVector(const std::vector<std::string>& files, const Style& style);
    /// The folder's PNG files, sorted by name.
    static ZQScrollItems itemsSpriteWithFolder(std::string_view path, const Style& style);

    /// Puts each item's content at `position` in a layer of its own, which becomes the content.
    static ZQScrollItems itemsSpriteToLayer(ZQScrollItems items, engine::Vec2 position);
    static ZQScrollItems itemsLayerWithFileArray(std::span<const char* const> files, const Style& style);
    static ZQScrollItems itemsLayerWithFileVector(const std::vector<std::string>& files, const Style& style);
    static ZQScrollItems itemsLayerWithFolder(std::string_view path, const Style& style);

    ZQScrollItem(ZQBase* content, engine::Size size);

    /// Both are null for an item that only takes room.
    ZQBase* getContentZQBase() const { return ZQBase::convertToZQBase(m_content); }
    engine::Node* getContentNode() const { return m_content; }
    engine::Size size() const { return {width, height}; }

    float width;
    float height;

private:
    engine::Ref<engine::Node> m_content;
};
