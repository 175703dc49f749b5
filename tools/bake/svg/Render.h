#pragma once

#include "svg/Image.h"
#include "svg/Library.h"

namespace bake {

/// Some elements of a drawing, to be drawn on their own with the style and place that they have there.
struct Art {
    /// In document order. They are drawn even if hidden.
    std::vector<Element> parts;
    /// Leaves out elements below the parts.
    std::function<bool(Element)> omit = [](Element element) { return !isArt(element); };
    /// Of the elements that list variants or skins, only those that list these are drawn, hidden or not.
    std::string variant = "base";
    std::string skin;
};

/// Draws art through a transform from the drawing's coordinates to pixels: exactly on `canvas`, or else trimmed.
Image render(const Library& library, const Art& art, const Matrix& toPixels, const std::optional<Box>& canvas = {});

/// The words of an attribute on and below some elements, each once, in order of appearance.
std::vector<std::string> wordsWithin(const Art& art, const char* attribute);

} // namespace bake
