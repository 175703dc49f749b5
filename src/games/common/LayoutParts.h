#pragma once

#include "framework/layout/ZQLayerJson.h"
#include "games/common/Targets.h"

/// Fetches what a game needs from a layout, and remembers whether all of it was there. What is missing logs an error.
///
///     LayoutParts parts(*m_jsonLayer);
///     m_brush = parts.sprite("brush");
///     m_foam = parts.child(m_brush, kFoamTag);
///     if (!parts.areAllThere())
///         return false;
class LayoutParts {
public:
    explicit LayoutParts(const ZQLayerJson& layout) : m_layout(layout) {}

    template <class T = engine::Node>
    T* node(std::string_view name)
    {
        T* found = m_layout.find<T>(name);
        m_areAllThere &= found != nullptr;
        return found;
    }
    ZQSprite* sprite(std::string_view name) { return node<ZQSprite>(name); }
    /// Null for a null parent, as is the next.
    ZQSprite* child(const engine::Node* parent, int tag);
    ZQSprite* firstChild(const engine::Node* parent);

    /// ("ant", 3) gives "ant1" to "ant3".
    Targets numbered(std::string_view stem, int count);
    /// In the file's order. There must be at least one.
    Targets startingWith(std::string_view prefix);
    Targets endingWith(std::string_view suffix);

    /// Counts in something made from another file, such as a skeleton, whose maker has logged any error.
    template <class T>
    T* made(T* thing)
    {
        m_areAllThere &= thing != nullptr;
        return thing;
    }

    bool areAllThere() const { return m_areAllThere; }

private:
    Targets matching(std::string_view prefix, std::string_view suffix);
    ZQSprite* spriteOrReport(engine::Node* node, std::string_view wanted);
    void report(std::string_view wanted);

    const ZQLayerJson& m_layout;
    bool m_areAllThere = true;
};
