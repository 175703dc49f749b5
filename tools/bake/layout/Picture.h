#pragma once

#include "svg/Render.h"

namespace bake {

/// The attribute that makes an element a layout node, such as "data-sprite"; null if it is none.
const char* markOf(Element element);

/// A path in the game for a picture that an element names: a bare file name lies in the drawing's `data-pictures`.
std::string picturePath(Element element, const std::string& name);

/// The path of a variant: `variant` is "base", a suffix such as "_1", or a file name.
std::string variantPath(Element element, const std::string& path, const std::string& variant);

/// The rectangle that a picture or node takes up.
struct Canvas {
    /// From pixels to the drawing's coordinates.
    Matrix frame;
    /// In pixels.
    Box box;
    Point anchor = kCentre;

    /// The frame that has its origin at the anchor.
    Matrix anchored() const { return frame * Matrix::translation(box.at(anchor)); }
};

/// The scale and rotation that `data-scale` and `data-rotation` give an element, its ancestors' included.
Matrix frameOf(Element element);

/// The box that an element's `data-canvas` states, in the drawing's coordinates and transformed; none without one.
std::optional<Box> statedBox(Element element, const Matrix& transform);

/// The anchor that an element's `data-anchor` or `data-pivot` gives a canvas.
Point anchorOf(Element element, const Canvas& canvas, Point fallback);

/// The canvas of an element without art: its `data-canvas`, its shape, the point `data-at`, or else the viewBox.
Canvas canvasOf(Element element, Point defaultAnchor);

/// The art of an element without the nodes and other pictures inside it, cut out in each of its variants.
struct Picture {
    Picture(const Library& library, Element source);
    /// Art that lies loose in `parent`, cut to the viewBox. It has no variants if nothing is left.
    Picture(const Library& library, Element parent, const std::vector<Element>& parts);

    /// The files of all variants, by their paths.
    std::map<std::string, std::string> encode(const std::string& path);

    Element element;
    Canvas canvas;
    std::map<std::string, Image> variants;
};

} // namespace bake
