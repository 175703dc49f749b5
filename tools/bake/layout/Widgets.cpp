/*
 * Fills in the class, canvas and class-specific options of a layout node from the attributes of
 * its element. Each reader handles one class and leaves common options such as position and colour
 * alone. Words in attributes become the numbers of the game's format through choiceOf, which
 * rejects unknown words. readLabel and readSkeleton replace the node's options as a whole, so
 * anything stored there earlier is lost; the other readers add to them.
 */
#include "layout/Widgets.h"

#include <cmath>

namespace bake {
namespace {

constexpr const char* kFont = "fonts/Quicksand-Bold.ttf";
/// How far the middle of a line of the font lies above its baseline, in ems.
constexpr double kMiddleOfLine = 0.375;

// Returns the index of the attribute's value, so the order of `choices` is part of the file
// format. The fallback covers only a missing attribute; a misspelt value throws and lists the
// valid ones.
int choiceOf(Element element, const char* attribute, const std::vector<std::string>& choices, int fallback)
{
    if (!has(element, attribute))
        return fallback;
    std::string all;
    for (int i = 0; i < std::ssize(choices); ++i) {
        if (choices[i] == textOf(element, attribute))
            return i;
        all += " " + choices[i];
    }
    throw ElementError(element, attribute + (" must be one of" + all));
}

// An attribute that is present but empty counts as on; only "false" turns it off.
bool isOn(Element element, const char* attribute)
{
    return has(element, attribute) && textOf(element, attribute) != "false";
}

/// The text of a <text>, a line for each <tspan>.
std::string linesOf(Element text)
{
    std::string lines;
    for (const Element child : text.children()) {
        std::string line;
        // Splitting into words and joining them with single spaces keeps the indentation of the
        // drawing out of the text.
        for (const std::string& word : split(child.text().get(), " \t\r\n"))
            line += (line.empty() ? "" : " ") + word;
        lines += (lines.empty() ? "" : "\n") + line;
    }
    return lines;
}

} // namespace

void readPanel(LayoutNode& node)
{
    node.className = "Panel";
    // The default anchor is the bottom left corner, as anchors count y upwards.
    node.canvas = canvasOf(node.element, {0, 0});
    node.options["clipAble"] = isOn(node.element, "data-clip");
}

void readList(LayoutNode& node)
{
    const std::vector<std::string> kinds{"ScrollView", "ListView", "PageView"};
    node.className = kinds[choiceOf(node.element, "data-kind", kinds, 0)];
    node.canvas = canvasOf(node.element, {0, 0});
    // Vertical is written as 1 and horizontal as 2. The fallback is an index too, so a list
    // without the attribute is horizontal.
    node.options["direction"] = 1 + choiceOf(node.element, "data-direction", {"vertical", "horizontal"}, 1);
    node.options["editorClipAble"] = isOn(node.element, "data-clip");
}

void readLabel(LayoutNode& node)
{
    const Element text = node.element;
    if (!is(text, "text"))
        throw ElementError(text, "data-label belongs on a <text>");
    const double size = numberOf(nearestWith(text, "font-size"), "font-size", 16);
    const int alignment = choiceOf(nearestWith(text, "text-anchor"), "text-anchor", {"start", "middle", "end"}, 0);
    // What remains of the element's transform once the scale and rotation that the node's frame
    // carries are taken out. The square root of its determinant is the mean scale of lengths: a
    // size of 16 in a transform that doubles it becomes 32, but stays 16 if the frame doubles as
    // well.
    const Matrix toPixels = frameOf(text).inverse() * worldOf(text);
    node.className = "Label";
    node.options = Value::Object{{"text", linesOf(text)},
                                 {"fontName", kFont},
                                 {"fontSize", size * std::sqrt(std::abs(toPixels.determinant()))},
                                 {"hAlignment", alignment},
                                 {"vAlignment", choiceOf(text, "data-valign", {"top", "middle", "bottom"}, 1)}};
    if (has(text, "data-canvas")) {
        node.canvas = canvasOf(text, kCentre);
        node.options["areaWidth"] = node.canvas.box.width;
        node.options["areaHeight"] = node.canvas.box.height;
    } else {
        // SVG places text by its baseline, the label by its middle. At size 16 the middle lies 6
        // above, so a y of 100 becomes 94.
        const Point middle{numberOf(text, "x"), numberOf(text, "y") - kMiddleOfLine * size};
        node.canvas.frame = frameOf(text).withOrigin(worldOf(text) * middle);
        // Start, middle and end give an x of 0, 0.5 and 1, so the text keeps to the same side of
        // its point as in the drawing.
        node.canvas.anchor = pointOf(text, "data-anchor", {alignment / 2.0, 0.5});
    }
}

void readSkeleton(LayoutNode& node, Element source)
{
    const Element element = node.element;
    const std::string files = textOf(element, "data-files", textOf(rootOf(source), "data-skeleton"));
    if (files.empty())
        throw ElementError(element, "a skeleton node needs data-files, or must be a <use> of a skeleton's source");
    node.className = "VDSpineView";
    const bool isRigShown = has(rootOf(source), "data-skeleton");
    const Point origin = worldOf(element) * pointOf(element, "data-at");
    // A rig that the drawing includes is shown with the element's full transform, so the node
    // takes all of it. Otherwise only `data-scale` and `data-rotation` count.
    node.canvas.frame = (isRigShown ? worldOf(element) : frameOf(element)).withOrigin(origin);
    node.canvas.anchor = pointOf(element, "data-anchor", kCentre);

    Value property = Value::Object{{"JsonFile", files + ".json"}, {"AtlasFile", files + ".atlas"}};
    if (has(element, "data-skin"))
        property["Skin"] = textOf(element, "data-skin");
    if (has(element, "data-animation")) {
        property["Animation"] = textOf(element, "data-animation");
        // Unlike the flags read by isOn, looping is on when the attribute is missing.
        property["AniLoop"] = textOf(element, "data-loop") != "false";
    }
    const Point size = pointOf(element, "data-size");
    // `customProperty` is a string that holds JSON, not a nested object. The size here overrides
    // that of the canvas when the options are written.
    node.options = Value::Object{{"customProperty", property.json()},
                                 {"ignoreSize", !has(element, "data-size")},
                                 {"width", size.x},
                                 {"height", size.y}};
}

void readButton(LayoutNode& node)
{
    const auto picture = [&](const char* attribute) {
        const std::string variant = textOf(node.element, attribute);
        // The variant's path derives from the normal picture's, so `node.file` must be set by now.
        // A state without a picture gets an empty value as its path.
        return Value::Object{{"path", variant.empty() ? Value() : variantPath(node.element, node.file, variant)}};
    };
    node.className = "Button";
    node.options["pressedData"] = picture("data-pressed");
    node.options["disabledData"] = picture("data-disabled");
}

} // namespace bake
