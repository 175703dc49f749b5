#pragma once

#include "core/Job.h"
#include "svg/Geometry.h"
#include "svg/Text.h"

#include <pugixml.hpp>

namespace bake {

/// An element of a drawing. The `Library` that loaded it owns it.
using Element = pugi::xml_node;

/// Attributes that the library adds: where an element was written, and its id, which copies keep under this name.
inline constexpr const char* kPlace = "_place";
inline constexpr const char* kName = "_name";

/// An error that names the element and where it was written.
struct ElementError : Error {
    ElementError(Element element, const std::string& reason);
};

bool is(Element element, std::string_view tag);
bool has(Element element, const char* attribute);
std::string textOf(Element element, const char* attribute, const std::string& fallback = "");
void set(Element element, const char* attribute, const std::string& value);

/// Whether an attribute's list of words holds this one.
bool lists(Element element, const char* attribute, const std::string& word);

/// These throw if the attribute is malformed. One number stands for both coordinates of a point.
double numberOf(Element element, const char* attribute, double fallback = 0);
Point pointOf(Element element, const char* attribute, Point fallback = {});
Box boxOf(Element element, const char* attribute);

/// The element itself or its nearest ancestor that has the attribute; null if none has.
Element nearestWith(Element element, const char* attribute);
Element rootOf(Element element);
Box viewBoxOf(Element element);

std::vector<Element> childrenOf(Element element);
/// The element and all below it, in document order.
std::vector<Element> treeOf(Element element);

bool isHidden(Element element);
/// Gradients, clip paths and the like, which are only drawn by way of a url().
bool isResource(Element element);
/// False for resources, definitions and helping lines: for all that is no part of the art around it.
bool isArt(Element element);

Matrix transformOf(Element element);
/// From the coordinates of the element's children to the drawing's.
Matrix worldOf(Element element);

} // namespace bake
