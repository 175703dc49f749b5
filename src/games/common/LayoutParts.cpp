/*
 * Looks up sprites in a layout and lets every failed lookup clear one shared flag, so a game can
 * fetch all its parts first and test once at the end. The public lookups here end in
 * spriteOrReport or matching, which log through report.
 */
#include "games/common/LayoutParts.h"

#include "engine/system/Log.h"

using namespace engine;

ZQSprite* LayoutParts::child(const Node* parent, int tag)
{
    // A null parent clears the flag without a second log entry, since the lookup that gave null
    // has reported it.
    if (!made(parent))
        return nullptr;
    return spriteOrReport(parent->getChildByTag(tag),
                          fmt::format("child with tag {} in \"{}\"", tag, m_layout.getSubKeyByNode(parent)));
}

ZQSprite* LayoutParts::firstChild(const Node* parent)
{
    if (!made(parent))
        return nullptr;
    return spriteOrReport(parent->getChildAt(0), fmt::format("child in \"{}\"", m_layout.getSubKeyByNode(parent)));
}

Targets LayoutParts::numbered(std::string_view stem, int count)
{
    Targets found;
    for (int number = 1; number <= count; ++number)
        found.add(sprite(fmt::format("{}{}", stem, number)));
    return found;
}

Targets LayoutParts::startingWith(std::string_view prefix)
{
    return matching(prefix, {});
}

Targets LayoutParts::endingWith(std::string_view suffix)
{
    return matching({}, suffix);
}

Targets LayoutParts::matching(std::string_view prefix, std::string_view suffix)
{
    Targets found;
    for (int index = 0; index < m_layout.getSubNodeCount(); ++index) {
        const std::string name = m_layout.getSubKeyByIndex(index);
        // An empty prefix or suffix matches every name, which lets startingWith and endingWith
        // share this loop.
        if (name.starts_with(prefix) && name.ends_with(suffix))
            found.add(dynamic_cast<ZQSprite*>(m_layout.getSubNodeByIndex(index)));
    }
    if (found.empty())
        report(fmt::format("sprite named \"{}*{}\"", prefix, suffix));
    return found;
}

ZQSprite* LayoutParts::spriteOrReport(Node* node, std::string_view wanted)
{
    // A node of another type counts as missing too.
    auto* found = dynamic_cast<ZQSprite*>(node);
    if (!found)
        report(wanted);
    return found;
}

void LayoutParts::report(std::string_view wanted)
{
    log::error("{} has no {}", m_layout.getJsonFileName(), wanted);
    m_areAllThere = false;
}
