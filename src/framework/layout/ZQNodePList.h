#pragma once

#include "framework/touch/ZQTouchHandlers.h"

namespace engine {
class Menu;
class MenuItem;
class PropertyList;
} // namespace engine

class ZQBase;
class ZQSprite;

/// The keyed sub-sprites and rectangles of a node that a property list describes. A sub-node is the child whose tag is
/// its index. What is not there is -1, null or the empty key; asking for a node by a key that is not listed also logs
/// an error.
class ZQNodePList {
public:
    ZQNodePList();
    virtual ~ZQNodePList();

    /// The node that holds the sub-nodes.
    virtual engine::Node* getNodeInstance() = 0;
    /// Loads the pictures that a lazy load left out, except those of hidden sub-sprites.
    virtual void loadVisibleSpriteTexture(bool async);

    static int getIndexByKey(const std::vector<std::string>& keys, std::string_view key);

    int getSubNodeCount() const { return static_cast<int>(m_spriteKeys.size()); }
    int getSubNodeIndexByKey(std::string_view key) const { return getIndexByKey(m_spriteKeys, key); }
    engine::Node* getSubNodeByIndex(int index);
    engine::Node* getSubNodeByKey(std::string_view key);
    ZQSprite* getSubSpriteByIndex(int index);
    ZQSprite* getSubSpriteByKey(std::string_view key);
    std::string getSubKeyByIndex(int index) const;
    std::string getSubKeyByTag(int tag) const { return getSubKeyByIndex(tag); }
    std::string getSubKeyByNode(const engine::Node* node) const { return getSubKeyByIndex(node ? node->getTag() : -1); }

    int getRectsCount() const { return static_cast<int>(m_rects.size()); }
    int getRectIndexByKey(std::string_view key) const { return getIndexByKey(m_rectKeys, key); }
    const engine::Rect* getRectByIndex(int index) const;
    const engine::Rect* getRectByKey(std::string_view key) const { return getRectByIndex(getRectIndexByKey(key)); }
    std::string getRectKeyByIndex(int index) const;

    void addSubNode(std::string_view key, engine::Node* node);
    /// Null only removes the present node; its key stays. Always true.
    bool setSubNode(int index, engine::Node* node);
    void setSubNode(std::string_view key, engine::Node* node);

    /// The sprite swallows its touches. `suffix` and `file` name its pressed picture, as for `setSelectedSpriteSuffix`.
    void setSubSpriteOnClick(std::string_view key, engine::RefCounted* target, const ZQTouchHandler& handler,
                             int priority, std::string_view suffix = {}, std::string_view file = {});
    /// Puts a menu item in the sprite's place, with the pictures "NAME_selected.png" and "NAME_disabled.png" if asked.
    /// All items share one menu, which has the first one's priority.
    void convertSpriteToMenuItem(std::string_view key, bool withSelected, bool withDisabled, engine::RefCounted* target,
                                 const ZQNodeHandler& handler, int priority);

protected:
    /// Logs an error and gives null for a missing or malformed file.
    static engine::PropertyList readFile(std::string_view path);
    static void loadSpriteFromDict(ZQSprite& sprite, const engine::PropertyList& dict, bool lazy);
    static void setAttributesFromDict(ZQBase& base, const engine::PropertyList& dict);
    /// Replaces the keys and the rectangles. An entry whose index is out of range is left out.
    void loadContentFromDict(const engine::PropertyList& root, std::string_view path, bool lazy);

private:
    void loadSpritesFromDict(const engine::PropertyList& root, bool lazy);
    void loadRectsFromDict(const engine::PropertyList& root);
    engine::Menu& menu(int priority);

    std::string m_path;
    std::vector<std::string> m_spriteKeys;
    std::vector<std::string> m_rectKeys;
    std::vector<engine::Rect> m_rects;
    engine::Ref<engine::Menu> m_menu;
};
