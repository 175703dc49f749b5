#pragma once

#include "svg/Element.h"

namespace bake {

/// Marks the copy within a former <use>, and a <use> that changes what it includes.
inline constexpr const char* kCopy = "_copy";
inline constexpr const char* kAltered = "_altered";

/// Turns a <use> into a <g> around a copy of `target`, changed as the attributes and children of the <use> ask.
void include(Element use, Element target);

/// The first element at or below `top` with this id or slot name; null if there is none.
Element findPart(Element top, const std::string& name);

} // namespace bake
