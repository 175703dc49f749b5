/*
 * Builds the tree of layout nodes from a drawing's marked elements and writes the pictures they
 * show. readChildren() walks the art in drawing order; readNode() fills in a marked element by its
 * kind and then reads its children in turn. Unmarked art between nodes is gathered into "scenery"
 * pictures, so that the drawing keeps its stacking. Two maps shared by the whole walk avoid
 * measuring an original twice and saving equal generated pictures twice.
 */
#include "core/Files.h"
#include "layout/Layout.h"
#include "layout/Widgets.h"
#include "svg/Include.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace bake {
namespace {

bool holdsNodes(Element element)
{
    return element.find_node([](Element below) { return markOf(below) != nullptr; });
}

// The mark's own value is the name, with kName as the fallback. An element with neither is
// refused.
std::string nameOf(Element element)
{
    const std::string name = textOf(element, markOf(element));
    if (name.empty() && !has(element, kName))
        throw ElementError(element, fmt::format("{} needs a name", markOf(element)));
    return name.empty() ? textOf(element, kName) : name;
}

/// Whether a former <use> would look any different from the picture that it included.
bool needsOwnPicture(Element use)
{
    // Art that came with the include bears kCopy and changes nothing; art added beside it does.
    // Marked children become nodes of their own and do not count.
    const auto addsArt = [](Element child) { return isArt(child) && !has(child, kCopy) && !markOf(child); };
    return std::ranges::any_of(childrenOf(use), addsArt) ||
           std::ranges::any_of(std::array{"data-file", "data-canvas", "data-at", "data-scale", kAltered},
                               [&](const char* attribute) { return has(use, attribute); });
}

class LayoutReader {
public:
    LayoutReader(const Library& library, fs::path folder) : m_library(library), m_folder(std::move(folder)) {}

    /// `keepsLooseArt` is false for a sprite, whose picture has the art, and for a node that only stands for its art.
    void readChildren(LayoutNode& node, bool keepsLooseArt)
    {
        std::vector<Element> loose;
        // Passing null drops the loose art, while marked elements are still found.
        readInto(node, node.element, keepsLooseArt ? &loose : nullptr, true);
        addScenery(node, loose);
    }

private:
    void readInto(LayoutNode& parent, Element group, std::vector<Element>* loose, bool visible)
    {
        for (const Element child : childrenOf(group)) {
            if (markOf(child)) {
                // Art seen so far lies behind this node, so it becomes a child first. For a
                // backdrop, a button and a frame drawn in that order, the children are scenery,
                // button, scenery.
                if (loose)
                    addScenery(parent, *loose);
                parent.children.push_back(readNode(child));
                // A hidden group makes no node of its own, so its hiding has to be passed down to
                // the nodes inside.
                parent.children.back().visible = visible && !isHidden(child);
            } else if (!isArt(child) || has(child, "data-file")) {
                // Art with its own file is written by the loose outputs of the drawing and is not
                // part of the scenery.
                continue;
            } else if (holdsNodes(child)) {
                // The group is dissolved: its nodes join the same parent, and its loose art the
                // same run, in order.
                readInto(parent, child, loose, visible && !isHidden(child));
            } else if (loose && visible && !isHidden(child)) {
                loose->push_back(child);
            }
        }
    }

    void addScenery(LayoutNode& parent, std::vector<Element>& loose)
    {
        if (loose.empty())
            return;
        // The exchange leaves the list empty, ready for the art that follows the next node.
        Picture picture(m_library, parent.element, std::exchange(loose, {}));
        if (!picture.variants.empty())
            parent.children.push_back({{}, "scenery", "ImageView", picture.canvas, saveAs("scenery", picture)});
    }

    LayoutNode readNode(Element element)
    {
        const std::string mark = markOf(element);
        LayoutNode node{.element = element, .name = nameOf(element), .className = "ImageView"};
        if (mark == "data-sprite" || mark == "data-button")
            readSprite(node);
        if (mark == "data-button")
            readButton(node);
        if (mark == "data-area")
            readArea(node);
        if (mark == "data-panel")
            readPanel(node);
        if (mark == "data-list")
            readList(node);
        if (mark == "data-label")
            readLabel(node);
        if (mark == "data-skeleton")
            readSkeleton(node, m_library.includedBy(element));
        // Multiplied, since share() may already have set an opacity: 0.5 there and a data-opacity
        // of 0.5 make 0.25.
        node.opacity *= numberOf(element, "data-opacity", 1);
        readChildren(node, mark == "data-panel" || mark == "data-list");
        return node;
    }

    // Finds the picture in one of three ways: a file named by data-picture, which is not drawn
    // here; the file of an included original, if the use looks the same; or a new picture, saved
    // under its data-file or else under the node's name.
    void readSprite(LayoutNode& node)
    {
        const Element element = node.element;
        const Element included = m_library.includedBy(element);
        if (has(element, "data-picture")) {
            node.file = picturePath(element, textOf(element, "data-picture"));
            node.canvas = canvasOf(element, kCentre);
        } else if (has(included, "data-file") && !needsOwnPicture(element)) {
            share(node, included);
        } else {
            Picture picture(m_library, element);
            node.canvas = picture.canvas;
            node.file = has(element, "data-file") ? save(picturePath(element, textOf(element, "data-file")), picture)
                                                  : saveAs(node.name, picture);
        }
    }

    void share(LayoutNode& node, Element original)
    {
        // The canvas is worked out once for each original. Every use then gets its own copy, so
        // the changes below leave the stored one alone.
        if (!m_shared.contains(original))
            m_shared[original] = Picture(m_library, original).canvas;
        node.file = picturePath(original, textOf(original, "data-file"));
        node.canvas = m_shared[original];
        // A <use> takes the original's own transform, but not those around it.
        node.canvas.frame = worldOf(node.element) * worldOf(original.parent()).inverse() * node.canvas.frame;
        // The original's anchor is the default, which the use may override.
        node.canvas.anchor = anchorOf(node.element, node.canvas, node.canvas.anchor);
        node.opacity = numberOf(node.element, "opacity", 1);
    }

    void readArea(LayoutNode& node)
    {
        node.canvas = canvasOf(node.element, kCentre);
        // An area without a size gets a box of 2 by 2 around its origin, and in a layout
        // "menu.json" the file name "menu-2x2.png".
        if (node.canvas.box.empty())
            node.canvas.box = {-1, -1, 2, 2};
        const Box& box = node.canvas.box;
        // Named for the layout too, since several may share a folder.
        const fs::path layout = split(textOf(rootOf(node.element), "data-layout")).at(0);
        node.file =
            picturePath(node.element, fmt::format("{}-{}x{}.png", layout.stem().string(), box.width, box.height));
        // Areas of the same size in one layout name the same file; writeOutput() accepts that
        // because the contents are equal.
        writeOutput(m_folder, node.file, Image(box).encodeFor(node.file));
    }

    std::string save(const std::string& path, Picture& picture)
    {
        for (const auto& [file, bytes] : picture.encode(path))
            writeOutput(m_folder, file, bytes);
        return path;
    }

    /// Saves under the node's name, numbered until no other picture is in the way.
    std::string saveAs(std::string name, Picture& picture)
    {
        // Every layout has scenery, so the name gets the layout's in front: "menu-scenery".
        if (name == "scenery")
            name = fs::path(split(textOf(rootOf(picture.element), "data-layout")).at(0)).stem().string() + "-" + name;
        // For "star" it tries "star.png", "star-2.png" and so on. The search ends at a path that
        // is free both in the map and on the disk, or at one where this reader has saved an equal
        // picture, which is then reused.
        for (int number = 1;; ++number) {
            const std::string suffix = number == 1 ? "" : fmt::format("-{}", number);
            std::string path = picturePath(picture.element, name + suffix + ".png");
            const auto [entry, isFree] = m_contents.try_emplace(path, picture.variants);
            if (isFree && !fs::exists(m_folder / path))
                return save(path, picture);
            // The file was there without an entry, so something other than saveAs() wrote it. The
            // entry has to go, or a later equal picture would be taken as saved at this path.
            if (isFree)
                m_contents.erase(entry);
            else if (entry->second == picture.variants)
                return path;
        }
    }

    const Library& m_library;
    fs::path m_folder;
    std::map<Element, Canvas> m_shared;
    // What saveAs() has written, by path and then by variant, kept to compare later pictures with.
    std::map<std::string, std::map<std::string, Image>> m_contents;
};

} // namespace

Pose LayoutNode::poseIn(const LayoutNode& parent) const
{
    // Undoing the parent's placement leaves the node's own relative to the parent's anchor. The
    // drawing's y points down and the layout's up, hence the change of sign.
    Pose pose(parent.canvas.anchored().inverse() * canvas.anchored());
    pose.position.y = -pose.position.y;
    // A layer turns and scales about its anchor, but is placed by its corner.
    if (has(element, "data-panel") || has(element, "data-list"))
        pose.position = pose.position - Point{canvas.anchor.x * canvas.box.width, canvas.anchor.y * canvas.box.height};
    // With an anchor of (0.5, 0.5), a panel of 200 by 100 has been moved by -100 and -50 at this
    // point.
    return pose;
}

LayoutNode readLayout(const Library& library, Element root, const fs::path& folder)
{
    LayoutNode node{.element = root, .name = "root"};
    // The root is treated as a panel whatever its marks, and so keeps its loose art as scenery. It
    // does not pass through readNode() and needs no name.
    readPanel(node);
    LayoutReader(library, folder).readChildren(node, true);
    return node;
}

} // namespace bake
