/*
 * Turns a <use> into a group in place, so that handles to it stay valid. A cleaned copy of the
 * target goes in first, then the children of the <use> are placed in or around its parts, and
 * after that parts are shown, hidden, turned or dropped. Renaming comes after these steps, so they
 * address parts by the names that the included drawing gave them. Parts are found by their kept id
 * or slot name below the <use>, and a name that matches nothing is an error.
 */
#include "svg/Include.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace bake {
namespace {

const std::vector<std::string> kInheritedStyle =
    split("fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin "
          "stroke-miterlimit stroke-dasharray paint-order color font-family font-size font-weight text-anchor");

/// The other `data-` attributes ask for outputs, which are the business of the file that they were written in.
const std::vector<std::string> kRigData = split("data-bone data-slot data-parent data-skin data-variant");

bool isNamed(Element element, const std::string& name)
{
    return element.attribute(kName).value() == name || element.attribute("data-slot").value() == name;
}

// Finds parts at any depth below the <use>, but not the <use> itself. The result is never empty,
// so callers may take front() unchecked.
std::vector<Element> partsNamed(Element use, const std::string& name)
{
    std::vector<Element> parts = treeOf(use);
    std::erase_if(parts, [&](Element part) { return part == use || !isNamed(part, name); });
    if (parts.empty())
        throw ElementError(use, fmt::format("{} has no part \"{}\"", textOf(use, "href"), name));
    return parts;
}

/// Takes an element out of the drawing but keeps it alive, since the library may still refer to it.
void discard(Element element)
{
    // The element ends up directly under the document node, outside the root element, where
    // handles to it remain valid.
    element.root().append_move(element);
}

// A copy leaves the ancestors of its target behind, and with them the style it inherited from
// there. The nearest value of each property is therefore written onto the <use>, unless that has
// its own; attributes on the copy itself still take precedence.
void inheritStyle(Element use, Element target)
{
    // A definition is drawn in the style of the figure that uses it.
    Element context = target.parent();
    if (const Element figure = rootOf(target).find_child_by_attribute("id", "root"); figure && is(context, "defs"))
        context = figure;
    for (const std::string& property : kInheritedStyle)
        if (const Element owner = nearestWith(context, property.c_str()); owner && !has(use, property.c_str()))
            set(use, property.c_str(), textOf(owner, property.c_str()));
}

void keepOnlyRig(Element element)
{
    for (pugi::xml_attribute attribute = element.first_attribute(), next; attribute; attribute = next) {
        // The next attribute must be fetched before this one may be removed.
        next = attribute.next_attribute();
        const std::string name = attribute.name();
        const bool isSlotCanvas = name == "data-canvas" && has(element, "data-slot");
        if (name.starts_with("data-") && !isSlotCanvas && std::ranges::count(kRigData, name) == 0)
            element.remove_attribute(attribute);
    }
}

/// Within one file a copy keeps the layout nodes inside it.
void cleanCopy(Element element, bool keepNodes)
{
    // Ids stay unique because copies lose theirs; the part can still be found by the name
    // attribute.
    element.remove_attribute("id");
    element.remove_attribute("data-file");
    element.remove_attribute("data-body");
    if (!keepNodes)
        keepOnlyRig(element);
    // Children are removed during the loop, which works because childrenOf() returns a separate
    // list.
    for (const Element child : childrenOf(element)) {
        if (isArt(child) || (keepNodes && has(child, "data-area")))
            cleanCopy(child, keepNodes);
        else
            element.remove_child(child);
    }
}

void copyInto(Element use, Element target)
{
    // The copy comes before the children that the <use> already has. Those are drawn over it, and
    // a search in document order meets the parts of the copy first.
    Element copy = use.prepend_copy(target);
    if (is(copy, "svg") || is(copy, "symbol"))
        copy.set_name("g");
    // The target may be hidden or a variant where it was defined; the copy of it should show
    // regardless. Parts further down keep both attributes.
    for (const char* attribute : {"display", "data-variant"})
        copy.remove_attribute(attribute);
    // The top element loses its output requests even within one file, where cleanCopy() leaves
    // those of the nodes inside it.
    keepOnlyRig(copy);
    cleanCopy(copy, use.root() == target.root());
    set(copy, kCopy, "");
}

/// Carries out what a child of the <use> asks for, and says whether it asked for anything.
bool place(Element use, Element child)
{
    for (const std::string how : {"data-into", "data-before", "data-after", "data-replace", "data-edit"}) {
        if (!has(child, how.c_str()))
            continue;
        Element part = partsNamed(use, textOf(child, how.c_str())).front();
        // Removed before the edit below, which would otherwise copy the instruction onto the part
        // as well.
        child.remove_attribute(how.c_str());
        if (how == "data-edit") {
            for (const pugi::xml_attribute attribute : child.attributes())
                set(part, attribute.name(), attribute.value());
            discard(child);
        } else if (how == "data-into" && !is(part, "g")) {
            throw ElementError(child, "data-into must name a group");
        } else if (!(how == "data-into"     ? part.append_move(child)
                     : how == "data-before" ? part.parent().insert_move_before(child, part)
                                            : part.parent().insert_move_after(child, part))) {
            // Reached when pugixml refuses the move and returns a null node.
            throw ElementError(child, how + " must name an included part");
        } else if (how == "data-replace") {
            // The replacement takes over the name of the old part, unless it has one, so that
            // later steps and other drawings can still address it.
            if (!has(child, kName) && has(part, kName))
                set(child, kName, textOf(part, kName));
            discard(part);
        }
        return true;
    }
    return false;
}

void show(Element part)
{
    // In a slot only one alternative shows at a time. All of them are hidden first, the wanted one
    // included, and the line after the block brings that one back.
    if (has(part.parent(), "data-slot")) {
        part.parent().remove_attribute("display");
        for (const Element alternative : childrenOf(part.parent()))
            set(alternative, "display", "none");
    }
    part.remove_attribute("display");
}

// Appends the rotation, so it applies before the transform that the bone already has, around a
// pivot in the bone's own coordinates. Turning a bone twice adds up.
void turn(Element bone, const std::string& degrees)
{
    const Point pivot = pointOf(bone, "data-bone");
    set(bone, "transform", fmt::format("{} rotate({} {} {})", textOf(bone, "transform"), degrees, pivot.x, pivot.y));
}

std::vector<std::pair<std::string, std::string>> pairsOf(Element use, const char* attribute)
{
    // Since "=" separates words too, "arm=30 leg=-10" gives the pairs arm, 30 and leg, -10.
    const auto words = split(textOf(use, attribute), " \t\r\n,=");
    if (words.size() % 2 != 0)
        throw ElementError(use, fmt::format("{} must hold pairs", attribute));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 0; i < words.size(); i += 2)
        pairs.emplace_back(words[i], words[i + 1]);
    return pairs;
}

// The order settles conflicts: a part that is both shown and hidden ends up hidden. Dropping comes
// last, so that the other lists can still name a part that is about to go.
void pose(Element use)
{
    for (const std::string& name : split(textOf(use, "data-show")))
        std::ranges::for_each(partsNamed(use, name), show);
    for (const std::string& name : split(textOf(use, "data-hide")))
        for (const Element part : partsNamed(use, name))
            set(part, "display", "none");
    for (const auto& [name, degrees] : pairsOf(use, "data-turn"))
        for (const Element bone : partsNamed(use, name))
            turn(bone, degrees);
    for (const std::string& name : split(textOf(use, "data-drop")))
        std::ranges::for_each(partsNamed(use, name), discard);
}

void renameParts(Element use)
{
    std::map<std::string, std::string> newNames;
    for (const auto& [name, newName] : pairsOf(use, "data-rename")) {
        // Called only for its check: it throws if the name is unknown.
        partsNamed(use, name);
        newNames[name] = newName;
    }
    const std::string prefix = textOf(use, "data-prefix");
    // One pass looks up old names, so "a=b b=a" swaps two parts. A renamed part gets no prefix:
    // with the prefix "l-" and "arm=wing", arm becomes wing and hand becomes l-hand. Parent
    // references change by the same rule and keep matching.
    for (const Element part : treeOf(use))
        for (const char* attribute : {kName, "data-slot", "data-parent"})
            if (const std::string name = textOf(part, attribute); part != use && !name.empty())
                set(part, attribute, newNames.contains(name) ? newNames[name] : prefix + name);
}

void removeRig(Element copy)
{
    for (Element part : treeOf(copy))
        for (const char* attribute : {"data-bone", "data-slot", "data-parent"})
            part.remove_attribute(attribute);
}

} // namespace

void include(Element use, Element target)
{
    if (use.root() != target.root())
        inheritStyle(use, target);
    // A group has no x and y, so they become a translation, which applies before the transform of
    // the <use>.
    if (has(use, "x") || has(use, "y"))
        set(use, "transform",
            fmt::format("{} translate({} {})", textOf(use, "transform"), numberOf(use, "x"), numberOf(use, "y")));

    // Must be listed before the copy goes in, or the copy would count as an addition.
    const auto additions = childrenOf(use);
    copyInto(use, target);
    bool altered = has(use, "data-show") || has(use, "data-hide") || has(use, "data-drop") || has(use, "data-turn");
    // Children that ask for no place stay where they are, after the copy. The |= makes sure that
    // place() runs for each child, even once the flag is set.
    for (const Element child : additions)
        altered |= place(use, child);
    if (altered)
        set(use, kAltered, "");
    pose(use);
    if (has(use, "data-rename") || has(use, "data-prefix"))
        renameParts(use);
    if (has(use, "data-flat"))
        std::ranges::for_each(childrenOf(use), removeRig);
    // Under its new name the element is not expanded again when the library next walks over it.
    use.set_name("g");
}

Element findPart(Element top, const std::string& name)
{
    return isNamed(top, name) ? top : top.find_node([&](Element element) { return isNamed(element, name); });
}

} // namespace bake
