/*
 * Draws selected elements by writing a small SVG of their own and handing its text to librsvg,
 * which paints on the cairo surface of an Image. An Excerpt copies the chosen parts, the groups
 * around them and the resources they need once, in its constructor; measure and draw then
 * serialize the same copy with a different size and transform. Without a canvas, render measures
 * first, draws with a margin and trims the result. wordsWithin walks the same parts without
 * drawing.
 */
#include "svg/Render.h"

#include "svg/Reader.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

// In pixels, for the longer side. A side of exactly this length still passes.
constexpr double kLargestSide = 8192;
/// What the renderer measures leaves out antialiasing, and the spread of a filter.
constexpr double kMargin = 2;
constexpr double kFilterMargin = 96;

/// A document of its own for some art: the parts, the groups around them and the resources that they use.
class Excerpt {
public:
    // The library and the art are kept by reference and must outlive the excerpt.
    Excerpt(const Library& library, const Art& art) : m_library(library), m_art(art)
    {
        m_svg = m_document.append_child("svg");
        set(m_svg, "xmlns", "http://www.w3.org/2000/svg");
        m_top = m_svg.append_child("g");
        for (const Element part : art.parts)
            if (isChosen(part))
                copyTree(part, groupFor(part.parent())).remove_attribute("display");
        // Runs once the tree is complete, because the copied groups can refer to resources as
        // well, for example with a clip-path.
        addResourcesOf(m_top);
    }

    Box measure(const Matrix& toPixels)
    {
        // The size does not matter for measuring, and the transform is not shifted, so the box
        // comes out in the same pixel coordinates that draw expects.
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        set(m_top, "id", "top");
        rsvg_handle_get_geometry_for_layer(parse(toPixels, viewport).get(), "#top", &viewport, &ink, nullptr, nullptr);
        const Box box{ink.x, ink.y, ink.width, ink.height};
        // Resources are appended directly to the root, so a filter that the art uses is found as
        // its child. Art without ink gets an empty box and no margin, which draw answers with an
        // empty image.
        return box.empty() ? Box{} : box.outset(m_svg.child("filter") ? kFilterMargin : kMargin);
    }

    Image draw(const Matrix& toPixels, const Box& box)
    {
        if (box.empty())
            return {};
        // Checked before the image is allocated. The errors here name the first part, so the art
        // must have at least one.
        if (std::max(box.width, box.height) > kLargestSide)
            throw ElementError(m_art.parts.front(), fmt::format("{} x {} pixels are too many", box.width, box.height));
        Image image(box);
        const RsvgRectangle viewport{0, 0, box.width, box.height};
        // Moves the corner of the box to the image's origin: with box.x at 30, what toPixels puts
        // at 30 lands in column 0.
        const Handle handle = parse(Matrix::translation({-box.x, -box.y}) * toPixels, viewport);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(image.surface().get()),
                                                                       cairo_destroy);
        if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, nullptr))
            throw ElementError(m_art.parts.front(), "cannot be drawn");
        return image;
    }

private:
    using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

    // An element without a variant list passes the first test. One that lists only "happy" is left
    // out while the art asks for "base". An empty skin in the art switches the second test off.
    bool isChosen(Element element) const
    {
        const Element skinned = nearestWith(element, "data-skin");
        return (!has(element, "data-variant") || lists(element, "data-variant", m_art.variant)) &&
               (!skinned || m_art.skin.empty() || lists(skinned, "data-skin", m_art.skin));
    }

    static Element copyElement(Element element, Element parent)
    {
        // Content of a `defs` or `symbol` is not drawn in place, and a nested `svg` would open a
        // viewport of its own. As a group, each passes on its style alone.
        const bool isContainer = is(element, "svg") || is(element, "defs") || is(element, "symbol");
        Element copy = parent.append_child(isContainer ? "g" : element.name());
        // Ids are dropped, which leaves "top" and those of the resources. A name with a colon
        // would need a namespace that the new root does not declare.
        for (const pugi::xml_attribute attribute : element.attributes())
            if (const std::string_view name = attribute.name();
                name != "id" && !name.starts_with('_') && name.find(':') == std::string_view::npos)
                copy.append_copy(attribute);
        return copy;
    }

    Element copyTree(Element element, Element parent)
    {
        Element copy = copyElement(element, parent);
        // An element picked by its list must show even if the drawing hides it. When no skin is
        // asked for, one that lists only skins was not picked by it and keeps its display.
        if (has(element, "data-variant") || (has(element, "data-skin") && !m_art.skin.empty()))
            copy.remove_attribute("display");
        for (const Element child : element.children()) {
            // Text and other nodes that are not elements are copied as they are; `omit` is asked
            // about elements only.
            if (child.type() != pugi::node_element)
                copy.append_copy(child);
            else if (isChosen(child) && !m_art.omit(child))
                copyTree(child, copy);
        }
        return copy;
    }

    Element groupFor(Element ancestor)
    {
        if (ancestor.type() != pugi::node_element)
            return m_top;
        // Parts below the same ancestor share one copy of it, so an opacity on that group applies
        // to them together and not to each alone.
        if (!m_groups.contains(ancestor)) {
            Element group = copyElement(ancestor, groupFor(ancestor.parent()));
            group.remove_attribute("display");
            m_groups[ancestor] = group;
        }
        return m_groups[ancestor];
    }

    void addResourcesOf(Element top)
    {
        // Follows references to any depth, such as a gradient whose href names another. The id is
        // recorded before the recursion, so each resource is copied once and a circle of
        // references ends.
        for (const Element element : treeOf(top))
            for (const std::string& id : resourcesUsedBy(element))
                if (m_resources.insert(id).second)
                    addResourcesOf(m_svg.append_copy(m_library.resource(id)));
    }

    // The root has no viewBox and the size of the viewport, so one unit is one pixel. Each call
    // overwrites the size and transform of the last, which is why one excerpt can be measured and
    // then drawn.
    Handle parse(const Matrix& transform, const RsvgRectangle& viewport)
    {
        set(m_svg, "width", std::to_string(viewport.width));
        set(m_svg, "height", std::to_string(viewport.height));
        set(m_top, "transform", transform.text());
        std::ostringstream stream;
        m_document.save(stream, "", pugi::format_raw);
        const std::string text = std::move(stream).str();
        Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr),
                      g_object_unref);
        if (!handle)
            throw ElementError(m_art.parts.front(), "is not valid SVG");
        return handle;
    }

    const Library& m_library;
    const Art& m_art;
    pugi::xml_document m_document;
    Element m_svg;
    Element m_top;
    // From an ancestor in the drawing to its copy in this document.
    std::map<Element, Element> m_groups;
    std::set<std::string> m_resources;
};

void collectWords(Element element, const Art& art, const char* attribute, std::vector<std::string>& words)
{
    for (const std::string& word : split(element.attribute(attribute).value()))
        if (std::ranges::count(words, word) == 0)
            words.push_back(word);
    // An omitted child takes everything below it along. The parts themselves are not put to
    // `omit`.
    for (const Element child : childrenOf(element))
        if (!art.omit(child))
            collectWords(child, art, attribute, words);
}

} // namespace

Image render(const Library& library, const Art& art, const Matrix& toPixels, const std::optional<Box>& canvas)
{
    Excerpt excerpt(library, art);
    // Nothing is measured or trimmed here, and art beyond the canvas is cut off.
    if (canvas)
        return excerpt.draw(toPixels, *canvas);
    const Image image = excerpt.draw(toPixels, excerpt.measure(toPixels));
    return image.on(image.ink());
}

// The art's variant and skin play no part, so words are also found on elements that render would
// leave out.
std::vector<std::string> wordsWithin(const Art& art, const char* attribute)
{
    std::vector<std::string> words;
    for (const Element part : art.parts)
        collectWords(part, art, attribute, words);
    return words;
}

} // namespace bake
