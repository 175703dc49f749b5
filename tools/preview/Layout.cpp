/*
 * Renders scene nodes into a texture and reads the pixels back, for whole layouts here and for
 * contact sheets through draw. drawLayout puts the layout on a plain sheet node, so that outlines
 * and names can be added beside it without changing it. The sheet has no parent and no transform,
 * so world coordinates are also sheet coordinates, which addArea and addOutline depend on.
 */
#include "Preview.h"

#include "engine/scene/Label.h"
#include "engine/scene/Polygon.h"
#include "engine/scene/RenderTexture.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/touch/ZQSprite.h"

#include <array>

using namespace engine;

namespace preview {
namespace {

constexpr Color4 kShownColor{230, 0, 120, 255};
constexpr Color4 kHiddenColor{0, 70, 255, 255};
constexpr float kHalfLineWidth = 0.75f;
constexpr float kNameSize = 13;
constexpr float kAnchorRadius = 3;

// A node counts as shown only if its ancestors are visible too. The recursion ends at the missing
// parent of the topmost node, which counts as shown.
bool isShown(const Node* node)
{
    return !node || (node->isVisible() && isShown(node->getParent()));
}

void addOutline(Node& sheet, const Rect& rect, const Affine& toSheet, Color4 color)
{
    // The corners are transformed before the lines are built, so a scaled or rotated node still
    // gets lines of the same width.
    const std::array corners{toSheet.apply(rect.origin()), toSheet.apply({rect.right(), rect.y}),
                             toSheet.apply({rect.right(), rect.top()}), toSheet.apply({rect.x, rect.top()})};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        // Half the line's width at a right angle to the edge. An edge from 0, 0 to 10, 0 becomes a
        // quad from -0.75 to 0.75 in height.
        const Vec2 side = (to - from).normalized().rotated(kPi / 2) * kHalfLineWidth;
        sheet.addChild(Polygon::create({from - side, to - side, to + side, from + side}, color));
    }
}

void addArea(Node& sheet, Node& node, const std::string& name)
{
    const Color4 color = isShown(&node) ? kShownColor : kHiddenColor;
    const auto* skeleton = dynamic_cast<ZQSkeletonAnimation*>(&node);
    // The rectangles are in different coordinates: a custom touch area and a sprite's size are in
    // the node's own, but a bounding box is in its parent's, so such a skeleton needs a parent.
    // Nodes of other kinds get no outline, anchor or name.
    if (skeleton && skeleton->customizeTouchRectEnabled)
        addOutline(sheet, skeleton->customizeTouchRect, node.nodeToWorld(), color);
    else if (skeleton)
        addOutline(sheet, node.getBoundingBox(), node.getParent()->nodeToWorld(), color);
    else if (dynamic_cast<ZQSprite*>(&node))
        addOutline(sheet, Rect::from({}, node.getContentSize()), node.nodeToWorld(), color);
    else
        return;

    const Vec2 anchor = node.convertToWorldSpace(node.getAnchorPointInPoints());
    // The anchor is already in world coordinates, so it takes no transform.
    addOutline(sheet, Rect::around(anchor, {kAnchorRadius, kAnchorRadius}), {}, color);
    Label* label = Label::create(name, {}, kNameSize);
    label->setColor(color.rgb());
    label->setPosition(anchor + Vec2{0, kNameSize});
    sheet.addChild(label);
}

} // namespace

Image draw(Node& node, Size size)
{
    // Fractions of a pixel are cut off: 347.9 becomes 347.
    RenderTexture* picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!picture)
        return {};
    // Pixels that the node leaves untouched stay transparent.
    picture->beginWithClear({0, 0, 0, 0});
    RenderTexture::drawNode(node);
    picture->end();
    return picture->readImage();
}

Image drawLayout(const std::string& path, LayoutOptions options)
{
    ZQLayerJson* layout = ZQLayerJson::create(path);
    if (!layout)
        return {};
    Node* sheet = Node::create();
    sheet->addChild(layout);
    for (int i = 0; i < layout->getSubNodeCount(); ++i) {
        Node* node = layout->getSubNodeByIndex(i);
        // Has to come before addArea, which may ask the skeleton for its bounding box.
        if (auto* skeleton = dynamic_cast<SkeletonNode*>(node))
            skeleton->update(0);
        if (options.areas)
            addArea(*sheet, *node, layout->getSubKeyByIndex(i));
    }
    // A loop of its own, after the areas are outlined: showing the nodes earlier would give them
    // all the colour of shown ones. Without the option it does not run at all.
    for (int i = 0; options.all && i < layout->getSubNodeCount(); ++i)
        layout->getSubNodeByIndex(i)->setVisible(true);
    return draw(*sheet, layout->getContentSize());
}

} // namespace preview
