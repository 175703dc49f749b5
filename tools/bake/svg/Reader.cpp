/*
 * Turns an SVG file into a pugixml document that other code can cut apart and merge with other
 * files' elements. After parsing, readSvg walks the tree once in document order, and the steps on
 * an element build on each other: links get one name, styles become attributes, and only then are
 * attributes checked and references prefixed. resourcesUsedBy reads the references back from such
 * a tree, without their "url(#" or "#". svgInputsOf works apart from this, on files as they are on
 * disk, and follows their `use` elements through Reference.
 */
#include "svg/Reader.h"

#include "core/Files.h"

#include <algorithm>
#include <utility>

namespace bake {
namespace {

constexpr std::string_view kUrl = "url(#";

// The names allowed after "data-". A new data attribute has to be added here, or check refuses the
// drawings that have it.
const std::vector<std::string> kKnownData =
    split("show hide drop turn rename prefix flat into before after replace edit "
          "file pictures canvas at variant scale opaque guide "
          "layout sprite picture button pressed disabled area panel clip list direction kind skeleton files animation "
          "loop skin size label valign tag z anchor pivot rotation opacity color only "
          "resolution bone slot parent curves shapes ptm body hull density friction restitution fixture");

void check(Element element)
{
    if (is(element, "style") || is(element, "image"))
        throw ElementError(element, "this element is not supported");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name();
        if (name.starts_with("data-") && std::ranges::count(kKnownData, name.substr(5)) == 0)
            throw ElementError(element, "unknown attribute " + name);
        // Looking up a name finds the first attribute that has it, so a second one differs from
        // what is found. An element with both xlink:href and href is refused here too, as readSvg
        // has renamed the former by now.
        if (element.attribute(name.c_str()) != attribute)
            throw ElementError(element, name + " is given twice");
    }
    transformOf(element);
}

void unfoldStyle(Element element)
{
    // "fill: red" splits into "fill" and " red", and one leading space is cut from the value. A
    // declaration counts only if it has exactly two sides and its name is a single word; others,
    // such as one with a second colon, are passed over and go with the style attribute.
    for (const std::string& declaration : split(textOf(element, "style"), ";"))
        if (const auto sides = split(declaration, ":"); sides.size() == 2 && split(sides[0]).size() == 1)
            set(element, split(sides[0])[0].c_str(), sides[1].substr(sides[1].starts_with(' ')));
    element.remove_attribute("style");
}

/// A part is drawn in a viewport of its own size, in which a percentage would mean something else.
void resolvePercentages(Element rect)
{
    // The walk starts at the rect itself and ends after the document node, whose parent is null. A
    // rect inside a resource keeps its percentages.
    for (Element above = rect; above; above = above.parent())
        if (isResource(above))
            return;
    for (const char* side : {"width", "height"})
        if (const std::string text = textOf(rect, side); text.ends_with('%')) {
            // With a view box 200 wide, a width of "50%" becomes "100.000000".
            const double whole = *side == 'w' ? viewBoxOf(rect).width : viewBoxOf(rect).height;
            set(rect, side, std::to_string(whole * toNumber(text.substr(0, text.size() - 1)) / 100));
        }
}

void prefixResources(Element element, const std::string& prefix)
{
    // With the prefix "cat-", "url(#shade)" becomes "url(#cat-shade)". Only values that begin with
    // "url(#" are touched, wherever the element is, since art outside the resources refers to them
    // this way.
    for (pugi::xml_attribute attribute : element.attributes())
        if (std::string value = attribute.value(); value.starts_with(kUrl))
            attribute = value.insert(kUrl.size(), prefix).c_str();
    if (!isResource(element))
        return;
    set(element, "id", prefix + textOf(element, "id"));
    // An href is prefixed only on a resource, where it names another resource of the same file.
    // Elsewhere it stays as written.
    if (has(element, "href"))
        set(element, "href", "#" + prefix + textOf(element, "href").erase(0, 1));
}

void collectInputs(const fs::path& path, std::vector<fs::path>& inputs)
{
    pugi::xml_document document;
    if (std::ranges::count(inputs, path) > 0 || !fs::is_regular_file(path))
        return;
    // The file is listed before its uses are followed, so files that use each other, or
    // themselves, end the recursion at the count above.
    inputs.push_back(path);
    document.load_file(path.c_str());
    // This document has not been through readSvg, so both spellings of href can occur.
    for (const Element element : treeOf(document.document_element()))
        if (is(element, "use"))
            collectInputs(Reference(textOf(element, "href", textOf(element, "xlink:href")), path).file, inputs);
}

} // namespace

void readSvg(const fs::path& path, const std::string& prefix, pugi::xml_document& document)
{
    const std::string text = readFile(path);
    // Elements are visited in order, so the lines are counted only once.
    auto placeOf = [&, counted = ptrdiff_t{0}, line = ptrdiff_t{1}](ptrdiff_t offset) mutable {
        // An offset before the counted part is raised to it, so placeOf(0) gives the line reached
        // so far. If the counting stands at 15 and the next offset is 25, only the characters from
        // 15 to 25 are searched for line breaks.
        offset = std::clamp(offset, counted, std::ssize(text));
        line += std::count(text.begin() + std::exchange(counted, offset), text.begin() + offset, '\n');
        return path.filename().string() + ":" + std::to_string(line);
    };
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw Error(placeOf(result.offset) + ": " + result.description());
    if (!has(rootOf(document), "viewBox"))
        throw Error(placeOf(0) + ": the root must be an <svg> with a viewBox");

    for (Element element : treeOf(rootOf(document))) {
        set(element, kPlace, placeOf(element.offset_debug()));
        // Taken before prefixResources changes the id, so the name stays as it is in the file.
        if (has(element, "id"))
            set(element, kName, textOf(element, "id"));
        element.attribute("xlink:href").set_name("href");
        // Has to come before prefixResources, which would not find a "url(#" in the middle of a
        // style. Widths given as styles also reach resolvePercentages this way.
        unfoldStyle(element);
        check(element);
        prefixResources(element, prefix);
        if (is(element, "rect"))
            resolvePercentages(element);
    }
}

std::vector<std::string> resourcesUsedBy(Element element)
{
    std::vector<std::string> ids;
    // "url(#shade)" gives "shade": the bracket is at 10, the prefix is 5 long, so 5 characters are
    // taken. An id can appear twice if two attributes use it.
    for (const pugi::xml_attribute attribute : element.attributes())
        if (const std::string_view value = attribute.value(); value.starts_with(kUrl))
            ids.emplace_back(value.substr(kUrl.size(), value.find(')') - kUrl.size()));
    if (isResource(element) && has(element, "href"))
        ids.push_back(textOf(element, "href").substr(1));
    return ids;
}

std::vector<fs::path> svgInputsOf(const fs::path& path)
{
    std::vector<fs::path> inputs;
    collectInputs(path, inputs);
    return inputs;
}

Reference::Reference(const std::string& href, const fs::path& from)
{
    const size_t mark = href.find('#');
    const std::string path = href.substr(0, mark);
    // From "art/zoo/a.svg", "../cast/lion.svg#head" gives "art/cast/lion.svg". A bare "#head"
    // means the file `from` itself. Only the text of the path is normalized, so the file need not
    // exist.
    file = path.empty() ? from : (from.parent_path() / path).lexically_normal();
    id = mark == std::string::npos ? "" : href.substr(mark + 1);
}

} // namespace bake
