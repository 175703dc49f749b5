/*
 * Reads and checks the attributes of SVG elements, walks their tree and works out their
 * transforms. Elements are light handles into a pugixml document, so passing one by value still
 * reaches the same node. Typed readers such as numberOf, pointOf and boxOf share one strict number
 * parser, and their faults surface as an ElementError that tells which element is to blame.
 * Transforms are parsed step by step and multiplied from the outermost ancestor inwards.
 */
#include "svg/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

bool isAnyOf(Element element, std::initializer_list<std::string_view> tags)
{
    return std::ranges::find(tags, element.name()) != tags.end();
}

// Takes numbers until none is left at the front, then looks at what remains: only nothing or a
// closing "px" is accepted, so "12px" reads as 12 and "12em" throws.
std::vector<double> numbersOf(Element element, const char* attribute, size_t least, size_t most)
{
    std::string_view text = element.attribute(attribute).value();
    std::vector<double> numbers;
    while (const auto number = takeNumber(text))
        numbers.push_back(*number);
    if ((!text.empty() && text != "px") || numbers.size() < least || numbers.size() > most)
        throw ElementError(element, fmt::format("{}=\"{}\" must be {} number{}", attribute, textOf(element, attribute),
                                                most, most > 1 ? "s" : ""));
    return numbers;
}

Matrix transformStep(const std::string& name, const std::vector<double>& n)
{
    // Kept as a function so that n[0] is read only after the count has been checked; the list may
    // be empty.
    const auto slope = [&] { return std::tan(n[0] * std::numbers::pi / 180); };
    const size_t count = n.size();
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation({n[0], count == 2 ? n[1] : 0});
    // The last number doubles as the second: scale(2) scales both axes by 2, while translate(5)
    // above moves along x alone.
    if (name == "scale" && (count == 1 || count == 2))
        return Matrix::scaling({n[0], n.back()});
    if (name == "rotate" && count == 1)
        return Matrix::rotation(n[0]);
    // Read from right to left: the centre is moved to the origin, the turn is made, and the centre
    // is moved back.
    if (name == "rotate" && count == 3)
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
    if (name == "matrix" && count == 6)
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "skewX" && count == 1)
        return {.c = slope()};
    if (name == "skewY" && count == 1)
        return {.b = slope()};
    throw Error(fmt::format("no {} takes {} numbers", name, count));
}

} // namespace

ElementError::ElementError(Element element, const std::string& reason)
    : Error(fmt::format("{} <{}{}>: {}", textOf(element, kPlace), element.name(),
                        has(element, kName) ? " " + textOf(element, kName) : "", reason))
{}

bool is(Element element, std::string_view tag)
{
    return element.name() == tag;
}

// Asks whether the attribute exists, not whether it holds text. One with an empty value counts, so
// numberOf then throws instead of using its fallback.
bool has(Element element, const char* attribute)
{
    return !element.attribute(attribute).empty();
}

std::string textOf(Element element, const char* attribute, const std::string& fallback)
{
    return element.attribute(attribute).as_string(fallback.c_str());
}

// Changes the document itself, and adds the attribute if it is not there yet.
void set(Element element, const char* attribute, const std::string& value)
{
    (has(element, attribute) ? element.attribute(attribute) : element.append_attribute(attribute)) = value.c_str();
}

// Compares whole words, so a word is not found inside a longer one.
bool lists(Element element, const char* attribute, const std::string& word)
{
    return std::ranges::count(split(textOf(element, attribute)), word) > 0;
}

double numberOf(Element element, const char* attribute, double fallback)
{
    return has(element, attribute) ? numbersOf(element, attribute, 1, 1)[0] : fallback;
}

Point pointOf(Element element, const char* attribute, Point fallback)
{
    if (!has(element, attribute))
        return fallback;
    // One number serves for both coordinates: "3" gives (3, 3).
    const auto numbers = numbersOf(element, attribute, 1, 2);
    return {numbers.front(), numbers.back()};
}

Box boxOf(Element element, const char* attribute)
{
    const auto numbers = numbersOf(element, attribute, 4, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Starts with the element itself and climbs. If no ancestor has the attribute either, the result
// is a null element, which tests as false.
Element nearestWith(Element element, const char* attribute)
{
    while (element && !has(element, attribute))
        element = element.parent();
    return element;
}

Element rootOf(Element element)
{
    return element.root().child("svg");
}

Box viewBoxOf(Element element)
{
    return boxOf(rootOf(element), "viewBox");
}

// Leaves out text and comments. The list is complete before it is returned, so adding children
// while going through it does not disturb the loop.
std::vector<Element> childrenOf(Element element)
{
    std::vector<Element> children;
    std::ranges::copy_if(element.children(), back_inserter(children),
                         [](Element child) { return child.type() == pugi::node_element; });
    return children;
}

std::vector<Element> treeOf(Element element)
{
    std::vector<Element> tree{element};
    // The search serves as a walk: answering false each time keeps it going through all
    // descendants. It does not visit the starting element, which is why the list begins with that.
    element.find_node([&](Element node) {
        if (node.type() == pugi::node_element)
            tree.push_back(node);
        return false;
    });
    return tree;
}

// Looks only at the element's own display attribute, so a child of a hidden group is not reported.
bool isHidden(Element element)
{
    return textOf(element, "display") == "none";
}

bool isResource(Element element)
{
    return isAnyOf(element, {"linearGradient", "radialGradient", "clipPath", "mask", "filter", "pattern", "marker"});
}

// Judges the element alone, not its ancestors: a shape inside defs still passes, so a caller
// walking the tree must stop at defs itself. The marks count even when their value is empty.
bool isArt(Element element)
{
    return !isResource(element) && !isAnyOf(element, {"defs", "symbol", "title", "desc", "metadata"}) &&
           std::ranges::none_of(std::array{"data-guide", "data-fixture", "data-curves", "data-area"},
                                [&](const char* mark) { return has(element, mark); });
}

Matrix transformOf(Element element)
{
    Matrix matrix;
    try {
        // Splitting at ")" turns "translate(5) scale(2)" into "translate(5" and " scale(2". They
        // are multiplied in the order written, so the last one acts on a point first: x = 1
        // becomes 2, then 7. A piece without a name is passed over.
        for (const std::string& step : split(element.attribute("transform").value(), ")")) {
            const size_t open = step.find('(');
            const auto name = split(step.substr(0, open));
            if (!name.empty())
                matrix = matrix * transformStep(name[0], toNumbers(step.substr(open + 1)));
        }
    } catch (const Error& error) {
        // The parsing steps do not know the element, so their error is wrapped here to name it.
        throw ElementError(element, std::string("transform: ") + error.what());
    }
    return matrix;
}

Matrix worldOf(Element element)
{
    // Recursion ends at the null parent above the document, with a matrix that changes nothing.
    // Ancestors multiply from the left, so the element's own transform is applied first.
    return element ? worldOf(element.parent()) * transformOf(element) : Matrix{};
}

} // namespace bake
