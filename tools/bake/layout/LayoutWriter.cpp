/*
 * Turns a tree of layout nodes into the values of two kinds of game file. layoutFile has collect
 * index the nodes by name, builds one action per animation against that index, then lets treeOf
 * write the widgets. Widgets and frames both start from poseIn, the pose of a child within its
 * parent, so an animation moves a node from where the tree puts it. spriteList is a separate way
 * out, for one sprite with others inside it.
 */
#include "layout/Layout.h"
#include "motion/Animation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Seconds per frame. It both spaces the samples in framesOf and is written as `unittime`, so the
// two must stay one value.
constexpr double kFrameTime = 1.0 / 20;

// 0.5 gives 127.5, which rounds away from zero to 128. Nothing is clamped, so fractions are
// expected to lie between 0 and 1.
double toByte(double fraction)
{
    return std::round(255 * fraction);
}

Color colorOf(const LayoutNode& node)
{
    // Only a label takes its colour from `fill`, with black if none is stated; other classes start
    // from white. A `data-color` on the element itself wins over both.
    const std::string fill =
        node.className == "Label" ? textOf(nearestWith(node.element, "fill"), "fill", "000") : "fff";
    try {
        return toColor(textOf(node.element, "data-color", fill == "white" ? "fff" : fill));
    } catch (const Error& error) {
        throw ElementError(node.element, error.what());
    }
}

Value optionsOf(const LayoutNode& node, const Pose& pose)
{
    const Color color = colorOf(node);
    Value options = Value::Object{{"classname", node.className},
                                  {"name", node.name},
                                  {"x", pose.position.x},
                                  {"y", pose.position.y},
                                  {"width", node.canvas.box.width},
                                  {"height", node.canvas.box.height},
                                  {"anchorPointX", node.canvas.anchor.x},
                                  {"anchorPointY", node.canvas.anchor.y},
                                  {"scaleX", pose.scale.x},
                                  {"scaleY", pose.scale.y},
                                  {"rotation", pose.rotation},
                                  {"ZOrder", numberOf(node.element, "data-z")},
                                  {"tag", numberOf(node.element, "data-tag")},
                                  {"visible", node.visible},
                                  {"opacity", toByte(node.opacity)},
                                  {"colorR", toByte(color.red)},
                                  {"colorG", toByte(color.green)},
                                  {"colorB", toByte(color.blue)}};
    if (!node.file.empty())
        options[node.className == "Button" ? "normalData" : "fileNameData"]["path"] = node.file;
    // These go in last so that a class can replace a common option: the `width` and `height` of a
    // skeleton override those of its canvas. `node.options` must hold an Object, or std::get
    // throws.
    for (const auto& [key, value] : std::get<Value::Object>(node.options.data))
        options[key] = value;
    return options;
}

Value treeOf(const LayoutNode& node, const Pose& pose, const fs::path& path)
{
    Value::Array children;
    // A child without `data-only` is in every layout. Otherwise this layout's file name or whole
    // path must be listed, or the child is dropped with everything inside it.
    for (const LayoutNode& child : node.children)
        if (!has(child.element, "data-only") || lists(child.element, "data-only", path.filename()) ||
            lists(child.element, "data-only", path))
            children.push_back(treeOf(child, child.poseIn(node), path));
    return Value::Object{{"classname", node.className}, {"options", optionsOf(node, pose)}, {"children", children}};
}

// Where a node rests before any animation: the base that framesOf adds to or multiplies.
struct Placed {
    Pose pose;
    double opacity;
};

void collect(const LayoutNode& node, std::map<std::string, Placed>& nodes)
{
    for (const LayoutNode& child : node.children) {
        // The first node of a name wins, since emplace leaves an existing entry alone. Nodes that
        // `data-only` keeps out of the tree are still indexed, so a curve that targets one raises
        // no error. The root is not indexed and cannot be animated.
        nodes.emplace(child.name, Placed{child.poseIn(node), child.opacity});
        collect(child, nodes);
    }
}

Value framesOf(const Animation& animation, const std::string& name, const Placed& node)
{
    Value frames;
    // Both ends are included: a length of 1 second gives frames 0 to 20, which is 21 entries. Each
    // time is computed from the frame number, so rounding errors do not add up.
    for (int frame = 0; frame <= std::lround(animation.length / kFrameTime); ++frame) {
        const auto at = [&](Property property) { return animation.track({name}, property).at(frame * kFrameTime); };
        // Moves and rotations are offsets, scales and tints are factors. The y of a move counts
        // against that of the pose: a node at y 40 moved by 10 lands at 30. A property without
        // curves yields its neutral value and leaves the pose as it is.
        frames.add(Value::Object{{"frameid", frame},
                                 {"positionx", node.pose.position.x + at(Property::Move)[0]},
                                 {"positiony", node.pose.position.y - at(Property::Move)[1]},
                                 {"rotation", node.pose.rotation + at(Property::Rotate)[0]},
                                 {"scalex", node.pose.scale.x * at(Property::Scale)[0]},
                                 {"scaley", node.pose.scale.y * at(Property::Scale)[1]},
                                 {"opacity", toByte(node.opacity * at(Property::Tint)[3])}});
    }
    return frames;
}

Value timelineOf(const Animation& animation, const std::map<std::string, Placed>& nodes, int tag)
{
    std::set<std::string> names;
    // This check comes first so that `nodes.at` below cannot fail, and so that the error can name
    // the place of the curve. The set gives a node with several curves a single entry.
    for (const Curve& curve : animation.curves) {
        if (!nodes.contains(curve.target))
            throw Error(fmt::format("{}: the layout has no node \"{}\"", curve.place, curve.target));
        names.insert(curve.target);
    }
    Value::Array entries;
    for (const std::string& name : names)
        entries.push_back(Value::Object{
            {"name", name}, {"ActionTag", tag}, {"actionframelist", framesOf(animation, name, nodes.at(name))}});
    return Value::Object{
        {"name", animation.name}, {"loop", animation.loop}, {"unittime", kFrameTime}, {"actionnodelist", entries}};
}

std::string pointText(Point point)
{
    // Doubled braces print as single ones, so the point 12.5, -3 becomes {12.50,-3.00}.
    return fmt::format("{{{:.2f},{:.2f}}}", point.x, point.y);
}

} // namespace

Value layoutFile(const LayoutNode& root, const std::string& path, const fs::path& timelines, const fs::path& assets)
{
    constexpr int kFirstActionTag = 70000;
    std::map<std::string, Placed> nodes;
    collect(root, nodes);
    Value::Array actions;
    // The tag grows with the actions already stored: the first animation gets 70000, the third
    // 70002. All nodes of one animation share its tag.
    for (const Animation& animation : readAnimations(timelines, assets))
        actions.push_back(timelineOf(animation, nodes, kFirstActionTag + std::ssize(actions)));
    return Value::Object{{"textures", Value::Array()},
                         {"texturesPng", Value::Array()},
                         {"widgetTree", treeOf(root, Pose(Matrix()), path)},
                         {"animation", Value::Object{{"actionlist", actions}}}};
}

Value spriteList(const LayoutNode& root)
{
    if (root.children.size() != 1 || root.children[0].file.empty())
        throw ElementError(root.element, "a property-list sprite must be one sprite, with the others inside it");
    const LayoutNode& top = root.children[0];
    // Poses count from the anchor of the top sprite; adding this offset makes them count from its
    // corner. A top of 200 by 100 with a centred anchor shifts its children by 100, 50.
    const Point anchor{top.canvas.anchor.x * top.canvas.box.width, top.canvas.anchor.y * top.canvas.box.height};
    Value sprites = Value::Object();
    int index = 0;
    // Only direct children are written, numbered in their order in the drawing.
    for (const LayoutNode& child : top.children) {
        const Pose pose = child.poseIn(top);
        sprites[child.name] = Value::Object{{"filename", child.file},
                                            {"index", std::to_string(index++)},
                                            {"position", pointText(pose.position + anchor)},
                                            {"anchorPoint", pointText(child.canvas.anchor)},
                                            {"scale", fmt::format("{:.4f}", pose.scale.x)},
                                            {"rotation", fmt::format("{:.2f}", pose.rotation)},
                                            {"visible", child.visible ? "true" : "false"}};
    }
    return Value::Object{{"filename", top.file}, {"subSprite", sprites}};
}

} // namespace bake
