/*
 * Opens each path once, keeps the document and replaces its <use> elements by what they point at.
 * Opening indexes the elements by id before any expansion; expanding a <use> calls find(), which
 * may open further files or expand the target first. Parts are indexed per drawing, while
 * resources share one index, in which a prefix for each file keeps ids apart. Cycles are caught by
 * the set of <use> elements whose expansion has begun.
 */
#include "svg/Library.h"

#include "svg/Include.h"
#include "svg/Reader.h"

namespace bake {
namespace {

constexpr const char* kIncluded = "_included";

/// A clip path may hold shapes only, so the groups that its includes have become are dissolved.
void dissolveGroups(Element clipPath)
{
    // Children of a group are appended to the clip path itself, so nested groups surface and are
    // dissolved in a later round.
    while (Element group = clipPath.child("g")) {
        for (const Element child : childrenOf(group)) {
            set(child, "transform", (transformOf(group) * transformOf(child)).text());
            clipPath.append_copy(child);
        }
        clipPath.remove_child(group);
    }
}

} // namespace

Element Library::load(const fs::path& path)
{
    return find(path, "");
}

Element Library::find(const fs::path& path, const std::string& id)
{
    Drawing& drawing = open(path);
    const Element root = rootOf(drawing.document);
    const auto part = drawing.parts.find(id);
    Element found = id.empty() ? root : part != drawing.parts.end() ? part->second : Element();
    if (found) {
        // The drawing may still be in the middle of its own expansion, so the target may hold a
        // <use> that has not been reached yet. The handle stays valid, as expansion changes
        // elements in place.
        expandUses(found, path);
        return found;
    }
    // It may be a slot, or a part that this drawing has itself included.
    return findPart(root, id);
}

Element Library::includedBy(Element element) const
{
    // The attribute holds an index into m_included. Copies carry it along, so a copied inclusion
    // leads to the same target.
    return has(element, kIncluded) ? m_included[element.attribute(kIncluded).as_uint()] : Element();
}

Library::Drawing& Library::open(const fs::path& path)
{
    // The entry exists before its includes are followed, so a file that leads back to itself finds
    // it here. References into a std::map survive later insertions.
    const auto [entry, isNew] = m_drawings.try_emplace(path);
    Drawing& drawing = entry->second;
    if (isNew) {
        readSvg(path, "file" + std::to_string(m_drawings.size()) + "-", drawing.document);
        // Must run before expansion, so that the index holds the file's own elements and not
        // copies.
        index(drawing);
        expandUses(rootOf(drawing.document), path);
        for (const pugi::xpath_node& clipPath : drawing.document.select_nodes("//clipPath"))
            dissolveGroups(clipPath.node());
    }
    return drawing;
}

void Library::index(Drawing& drawing)
{
    const auto tree = treeOf(rootOf(drawing.document));
    for (const Element element : tree)
        if (has(element, "id"))
            (isResource(element) ? m_resources : drawing.parts).emplace(textOf(element, "id"), element);
    // A separate loop, because an element may use a resource that is defined further down. The
    // message leaves out the prefix: "file2-glow" is reported as "glow".
    for (const Element element : tree)
        for (const std::string& id : resourcesUsedBy(element))
            if (!m_resources.contains(id))
                throw ElementError(element, "this file defines no #" + id.substr(id.find('-') + 1));
}

// Children go first, so that a <use> inside another is already a group when include() moves it to
// its place.
void Library::expandUses(Element element, const fs::path& path)
{
    for (const Element child : childrenOf(element))
        expandUses(child, path);
    if (is(element, "use"))
        expand(element, path);
}

void Library::expand(Element use, const fs::path& path)
{
    const std::string href = textOf(use, "href");
    const Reference reference(href, path);
    // Finding the target expands it too; if that leads back to this <use>, the second insertion
    // fails.
    if (!m_expanding.insert(use).second)
        throw ElementError(use, href + " includes itself");
    if (!fs::is_regular_file(reference.file))
        throw ElementError(use, "there is no file " + reference.file.string());
    const Element target = find(reference.file, reference.id);
    if (!target)
        throw ElementError(use, "there is no " + href);

    include(use, target);
    set(use, kIncluded, std::to_string(m_included.size()));
    // The size written just above is the index that this entry gets.
    m_included.push_back(target);
    m_expanding.erase(use);
}

} // namespace bake
