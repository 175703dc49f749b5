/*
 * Works out which rectangle of a drawing an element covers and renders its art into that
 * rectangle. Three spaces meet here: an element's own coordinates, which worldOf takes to the
 * drawing's, and pixels, which the inverse of a canvas's frame reaches from there. Elements
 * without art get their rectangle from canvasOf, while Picture renders first and may fit the
 * rectangle to the ink. Frame, box and anchor are settled in that order, as each depends on the
 * one before.
 */
#include "layout/Picture.h"

#include <cmath>

namespace bake {
namespace {

// Tells the renderer where an element's own art ends: at anything that is not art, is a node of
// its own or names its own file.
bool isSeparate(Element element)
{
    return !isArt(element) || markOf(element) || has(element, "data-file");
}

bool isRoot(Element element)
{
    return element == rootOf(element);
}

/// Moves the frame so that a box of the plane starts on a whole pixel.
Canvas alignedTo(const Matrix& frame, const Box& box)
{
    // The frame's origin moves to the corner of the box, so the box itself starts at 0, 0. Only
    // its size is rounded: a width of 12.4 becomes 12.
    return {frame * Matrix::translation({box.x, box.y}), {0, 0, std::round(box.width), std::round(box.height)}};
}

/// The shortest length that reaches `before` and `after` from a point at this fraction of it. It is even, so that its
/// middle lies between two pixels.
double lengthAround(double before, double after, double fraction)
{
    // With 10 before, 30.5 after and a fraction of 0.5, the sides ask for 20 and 61; the larger is
    // rounded up to 62. At a fraction of 0 or 1 one side has no room at all and is ignored, which
    // also avoids dividing by zero.
    const double length = std::max(fraction > 0 ? before / fraction : 0, fraction < 1 ? after / (1 - fraction) : 0);
    return 2 * std::ceil(length / 2);
}

Box grownAroundOrigin(const Box& ink, Point anchor)
{
    const double width = lengthAround(-ink.x, ink.right(), anchor.x);
    // Anchors count y from the bottom and boxes from the top, hence `1 - anchor.y`.
    const double height = lengthAround(-ink.y, ink.bottom(), 1 - anchor.y);
    return {-std::round(width * anchor.x), -std::round(height * (1 - anchor.y)), width, height};
}

Matrix frameAt(Element element)
{
    return frameOf(element).withOrigin(has(element, "data-at") ? worldOf(element) * pointOf(element, "data-at")
                                                               : Point{});
}

std::optional<Box> shapeBox(Element shape)
{
    if (is(shape, "rect"))
        return Box{numberOf(shape, "x"), numberOf(shape, "y"), numberOf(shape, "width"), numberOf(shape, "height")};
    if (!is(shape, "circle") && !is(shape, "ellipse"))
        return std::nullopt;
    const Point radius{numberOf(shape, "rx", numberOf(shape, "r")), numberOf(shape, "ry", numberOf(shape, "r"))};
    return Box{numberOf(shape, "cx") - radius.x, numberOf(shape, "cy") - radius.y, 2 * radius.x, 2 * radius.y};
}

} // namespace

const char* markOf(Element element)
{
    // The order matters: an element with several marks counts as the first one listed. A root is
    // never a node, whatever it carries.
    for (const char* mark :
         {"data-sprite", "data-button", "data-area", "data-panel", "data-list", "data-skeleton", "data-label"})
        if (has(element, mark) && !isRoot(element))
            return mark;
    return nullptr;
}

std::string picturePath(Element element, const std::string& name)
{
    if (!name.ends_with(".png") && !name.ends_with(".jpg"))
        throw ElementError(element, "\"" + name + "\" must end in .png or .jpg");
    if (name.find('/') != std::string::npos)
        return name;
    if (const Element owner = nearestWith(element, "data-pictures"))
        return fs::path(textOf(owner, "data-pictures")) / name;
    const auto layouts = split(textOf(rootOf(element), "data-layout"));
    // With a first layout of "ui/Shop.json", "coin.png" becomes "game/Shop/coin.png".
    return layouts.empty() ? fs::path(name) : "game" / fs::path(layouts[0]).stem() / name;
}

std::string variantPath(Element element, const std::string& path, const std::string& variant)
{
    if (variant.ends_with(".png") || variant.ends_with(".jpg"))
        return variant.find('/') == std::string::npos ? fs::path(path).replace_filename(variant).string()
                                                      : picturePath(element, variant);
    // "_1" turns "game/coin.png" into "game/coin_1.png". The path must contain a dot, or insert
    // throws.
    return variant == "base" ? path : std::string(path).insert(path.rfind('.'), variant);
}

Matrix frameOf(Element element)
{
    if (!element)
        return {};
    const Matrix own =
        Matrix::rotation(numberOf(element, "data-rotation")) * Matrix::scaling(pointOf(element, "data-scale", {1, 1}));
    // Callers invert the frame, which a scale of 0 would make impossible.
    if (own.determinant() == 0)
        throw ElementError(element, "data-scale must not be 0");
    return frameOf(element.parent()) * own;
}

std::optional<Box> statedBox(Element element, const Matrix& transform)
{
    const std::string canvas = textOf(element, "data-canvas", isRoot(element) ? "view" : "");
    if (canvas.empty())
        return std::nullopt;
    // The viewBox is already in the drawing's coordinates, whereas a stated box is in the
    // element's own and has to pass through worldOf.
    return canvas == "view" ? transform * viewBoxOf(element)
                            : transform * worldOf(element) * boxOf(element, "data-canvas");
}

Point anchorOf(Element element, const Canvas& canvas, Point fallback)
{
    if (!has(element, "data-pivot"))
        return pointOf(element, "data-anchor", fallback);
    // A pivot wins over `data-anchor`. In a box of 100 by 50 at 0, 0, a pivot at pixel 25, 50
    // gives the anchor 0.25, 0.
    const Point pivot = canvas.frame.inverse() * worldOf(element) * pointOf(element, "data-pivot");
    return {(pivot.x - canvas.box.x) / canvas.box.width, (canvas.box.bottom() - pivot.y) / canvas.box.height};
}

Canvas canvasOf(Element element, Point defaultAnchor)
{
    const Matrix frame = frameAt(element);
    const Matrix toPixels = frame.inverse();
    std::optional<Box> box = statedBox(element, toPixels);
    if (const auto shape = shapeBox(element); shape && !box)
        box = toPixels * worldOf(element) * *shape;
    if (!box)
        box = has(element, "data-at") ? Box{} : toPixels * viewBoxOf(element);
    Canvas canvas = alignedTo(frame, *box);
    canvas.anchor = anchorOf(element, canvas, defaultAnchor);
    return canvas;
}

Picture::Picture(const Library& library, Element source) : element(source), canvas{frameAt(source)}
{
    std::optional<Box> fixed = statedBox(element, canvas.frame.inverse());
    if (fixed) {
        canvas = alignedTo(canvas.frame, *fixed);
        // alignedTo has moved the frame, so the box must be taken again in the new pixels before
        // anything is rendered with it.
        fixed = canvas.box;
    }
    Art art{{element}, isSeparate};
    std::vector<std::string> names = wordsWithin(art, "data-variant");
    names.emplace_back("base");
    // The set drops names that occur more than once in the art. The box grows over all variants,
    // so that they end up the same size and can replace each other in place.
    for (const std::string& name : std::set(names.begin(), names.end())) {
        art.variant = name;
        variants[name] = render(library, art, canvas.frame.inverse(), fixed);
        canvas.box = canvas.box.united(variants[name].box());
    }
    if (canvas.box.empty())
        throw ElementError(element, "the picture is empty; if it is meant to be, give it a data-canvas");
    // The frame has its origin at `data-at`, so growing the box around the origin puts the anchor
    // on that point.
    if (!fixed && has(element, "data-at"))
        canvas.box = grownAroundOrigin(canvas.box, pointOf(element, "data-anchor", kCentre));
    // This needs the final box, because a pivot is turned into a fraction of it.
    canvas.anchor = anchorOf(element, canvas, kCentre);

    for (auto& [name, image] : variants) {
        image = image.on(canvas.box);
        if (has(element, "data-opaque"))
            image.makeOpaque();
    }
}

Picture::Picture(const Library& library, Element parent, const std::vector<Element>& parts)
    : element(parent), canvas{frameOf(parent)}
{
    const Matrix toPixels = canvas.frame.inverse();
    const Image image = render(library, {parts, isSeparate}, toPixels, (toPixels * viewBoxOf(parent)).outset(0));
    // The box shrinks to the ink, and the anchor stays at its default, the centre.
    canvas.box = image.ink();
    if (!canvas.box.empty())
        variants["base"] = image.on(canvas.box);
}

std::map<std::string, std::string> Picture::encode(const std::string& path)
{
    std::map<std::string, std::string> files;
    for (auto& [name, image] : variants)
        files[variantPath(element, path, name)] = image.encodeFor(variantPath(element, path, name));
    return files;
}

} // namespace bake
