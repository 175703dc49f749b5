/*
 * Walks the JSON widget tree depth first and turns each node into a scene node: create it, apply
 * its options, register it by name in the layout, then do the same for its children and attach
 * them. Creation goes through the layout's virtual factory, so the option readers go by the class
 * of the node they get as well as by the type in the file. The order matters: a child is placed by
 * its parent's size and anchor point, and a list is finished only when its children are in it. A
 * node that cannot be created takes its whole subtree with it.
 */
#include "framework/layout/LayoutReader.h"

#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Label.h"
#include "engine/system/Log.h"
#include "framework/layout/ZQLayerJson.h"
#include "framework/lists/ZQScrollLayer.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/touch/ZQButton.h"

#include <algorithm>

using namespace engine;

namespace {

// Shared by labels and button titles whose options give no "fontSize".
constexpr float kDefaultFontSize = 20.f;
constexpr int kVerticalDirection = 1;

bool isList(JsonNodeType type)
{
    return type == JsonNodeType::ScrollView || type == JsonNodeType::ListView || type == JsonNodeType::PageView;
}

// Any value but 1 counts as horizontal.
bool isHorizontal(Json options)
{
    return options["direction"].integer() != kVerticalDirection;
}

Size readSize(Json options)
{
    return {options["width"].number(), options["height"].number()};
}

// The size in the file counts only when "ignoreSize" is given as false; without the key, the node
// keeps the size it has from its content.
bool usesItsSize(Json options)
{
    return !options["ignoreSize"].boolean(true);
}

// Clamped before the cast, which would otherwise wrap: 300 becomes 255 rather than 44, and -5
// becomes 0. A missing channel is 255, so a node without color options is white and opaque.
std::uint8_t readChannel(Json value)
{
    return static_cast<std::uint8_t>(std::clamp(value.integer(255), 0, 255));
}

/// Both kinds of alignment count 0, 1, 2.
template <class Align>
Align readAlignment(Json value)
{
    // A missing alignment is 1, the middle one of the three; 7 is clamped to 2, so the cast cannot
    // leave the range.
    return static_cast<Align>(std::clamp(value.integer(1), 0, 2));
}

void readTint(Json options, Node& node)
{
    node.setColor({readChannel(options["colorR"]), readChannel(options["colorG"]), readChannel(options["colorB"])});
    node.setOpacity(readChannel(options["opacity"]));
}

void readFlips(Json options, auto& node)
{
    node.setFlipX(options["flipX"].boolean());
    node.setFlipY(options["flipY"].boolean());
}

/// One whose picture could not be loaded still answers touches where it stands, at the size the layout gives it.
void readSpriteLook(Json options, ZQSprite& sprite, bool hasLostItsPicture)
{
    readTint(options, sprite);
    readFlips(options, sprite);
    sprite.swallowTouches = true;
    // Comes after the picture is loaded, so that the size from the layout replaces the one the
    // picture gave.
    if (usesItsSize(options) || hasLostItsPicture)
        sprite.setContentSize(readSize(options));
}

void readPanel(Json options, ZQLayer& panel)
{
    panel.setContentSize(readSize(options));
    if (options["clipAble"].boolean())
        panel.setClipArea(Rect::from({}, readSize(options)), false);
    panel.noClickMoveEffect();
    panel.swallowTouches = true;
}

void readList(JsonNodeType type, Json options, ZQScrollLayer& list)
{
    list.setContentSize(readSize(options));
    if (options["editorClipAble"].boolean())
        list.setClipArea({}, false);
    // The three list types share one class; paging is what sets a page view apart here.
    list.pagingEnabled = type == JsonNodeType::PageView;
}

void readLabel(Json options, Label& label)
{
    const Size box{options["areaWidth"].number(), options["areaHeight"].number()};
    // Both sides must be given: an area of 200 by 0 sets no box at all.
    if (box.width != 0 && box.height != 0)
        label.setBox(box);
    readTint(options, label);
    readFlips(options, label);
    label.setFontSize(options["fontSize"].number(kDefaultFontSize));
    if (const auto font = options["fontName"].text())
        label.setFontName(*font);
    label.setAlign(readAlignment<TextAlign>(options["hAlignment"]));
    label.setVerticalAlign(readAlignment<VerticalAlign>(options["vAlignment"]));
    label.setText(options["text"].text().value_or(""));
}

void readBitmapLabel(Json options, BitmapLabel& label)
{
    readTint(options, label);
    if (const auto font = getJsonOptionsPath(options, "fileNameData"))
        label.setFontFile(*font);
    label.setText(options["text"].text().value_or(""));
    // Set after the font and the text, so that neither can replace the size from the layout.
    if (usesItsSize(options))
        label.setContentSize(readSize(options));
}

// Applies what all kinds of node have in common. The position is still the one in the file,
// measured from the parent's anchor point; `readChildren` shifts it once the parent is at hand.
void readPlacement(Json options, Node& node)
{
    node.setZOrder(options["ZOrder"].integer());
    node.setPosition({options["x"].number(), options["y"].number()});
    node.setScaleX(options["scaleX"].number(1));
    node.setScaleY(options["scaleY"].number(1));
    node.setAnchorPoint({options["anchorPointX"].number(0.5f), options["anchorPointY"].number(0.5f)});
    node.setRotation(options["rotation"].number());
    node.setTag(options["tag"].integer());
    node.setVisible(options["visible"].boolean(true));
    // Saves the values just set as the node's own record of its placement, so this has to follow
    // the setters above.
    if (ZQBase* base = ZQBase::convertToZQBase(&node)) {
        base->saveCurrentPosition();
        base->saveCurrentRotate();
        base->saveCurrentScale();
        base->saveCurrentZOrder();
    }
}

// Saves the position anew, because the one that `readPlacement` saved does not include the offset.
void moveAndSave(Node& node, Vec2 offset)
{
    node.setPosition(node.getPosition() + offset);
    if (ZQBase* base = ZQBase::convertToZQBase(&node))
        base->saveCurrentPosition();
}

/// Moves a list's children down until the first one no longer juts out at the top.
void lowerToTopEdge(Node& list)
{
    const Node* first = list.getChildAt(0);
    if (!first)
        return;
    // The position is that of the anchor point, so the part of the height above it is added. A
    // child at y 280, 60 high and anchored at 0.5, ends at 310; in a list 300 high the excess is
    // 10, and every child moves down by 10.
    const float top = first->getPosition().y + first->getContentSize().height * (1 - first->getAnchorPoint().y);
    const float excess = top - list.getContentSize().height;
    if (excess <= 0)
        return;
    // All children move by the same amount, which keeps the gaps between them.
    for (const Ref<Node>& child : list.getChildren())
        moveAndSave(*child, {0, -excess});
}

} // namespace

// The layout itself stands for the root node, so the root is neither created nor registered under
// its name, and its class name is not looked at.
void LayoutReader::readRoot(Json root)
{
    readJsonNodeOptions(JsonNodeType::Panel, root["options"], m_layout);
    readChildren(root, m_layout);
}

Node* LayoutReader::readJsonNode(Json json)
{
    const JsonNodeType type = getJsonNodeType(json);
    const Json options = json["options"];
    Node* node = createJsonNode(type, options);
    // Returning before `readChildren` is what leaves out the subtree as well.
    if (!node)
        return nullptr;

    readJsonNodeOptions(type, options, *node);
    // Registering before the children are read puts a parent ahead of its descendants, which gives
    // the layout's indices their depth-first order. A node without a name is registered under the
    // empty one.
    m_layout.addSubNode(options["name"].text().value_or(""), node);
    readChildren(json, *node);

    // The cast guards against a factory that supplied some other class for a list type.
    if (auto* list = isList(type) ? dynamic_cast<ZQScrollLayer*>(node) : nullptr) {
        if (type == JsonNodeType::ListView && !isHorizontal(options))
            lowerToTopEdge(*list);
        // Has to wait until the children are attached and, in a vertical list view, lowered.
        list->initWithSubNodes(list->isClipAreaEnabled());
    }
    return node;
}

void LayoutReader::readChildren(Json json, Node& parent)
{
    for (const Json childJson : json["children"].items()) {
        if (Node* child = readJsonNode(childJson)) {
            // The file measures a child from its parent's anchor point, the scene from the
            // parent's corner. In a parent of 200 by 100 anchored at its middle, the offset is
            // (100, 50), so a child at (-20, 10) goes to (80, 60). The parent's size and anchor
            // point must therefore be set by now.
            moveAndSave(*child, parent.getAnchorPointInPoints());
            parent.addChild(child);
        }
    }
}

Node* LayoutReader::createJsonNode(JsonNodeType type, Json options)
{
    // Left out without a log entry, unlike a node whose two class names disagree.
    if (type == JsonNodeType::Unknown)
        return nullptr;
    // The class name stands both on the node and in its options, and the two must lead to the same
    // type.
    if (getJsonNodeType(options) != type) {
        reportMalformed(options, "its options are of another class");
        return nullptr;
    }
    if (type == JsonNodeType::Skeleton)
        return createSkeleton(options);
    // The direction matters only for lists; other types get false.
    return m_layout.createJsonNodeByType(type, "", "", isList(type) && isHorizontal(options));
}

Node* LayoutReader::createSkeleton(Json options)
{
    const auto source = getLayoutSkeleton(options);
    if (!source) {
        reportMalformed(options, "it does not name its skeleton and atlas");
        return nullptr;
    }
    Node* node = m_layout.createJsonNodeByType(JsonNodeType::Skeleton, source->jsonFile, source->atlasFile, false);
    // The factory may return null or a node of another class; either goes back to the caller as it
    // is, without skin or animation.
    if (auto* skeleton = dynamic_cast<ZQSkeletonAnimation*>(node)) {
        skeleton->noClickMoveEffect();
        if (source->skin)
            skeleton->setSkin(*source->skin);
        if (source->animation)
            skeleton->playAnimation(*source->animation, source->loop);
    }
    return node;
}

// A subclass of the layout may supply any node for any type; one of another class only gets its placement.
void LayoutReader::readJsonNodeOptions(JsonNodeType type, Json options, Node& node)
{
    // A button is a sprite too, so it is tested first. The type is checked as well: a `ZQButton`
    // supplied for an image view has no button options to read and is treated as an image.
    if (auto* button = dynamic_cast<ZQButton*>(&node); button && type == JsonNodeType::Button)
        readButton(options, *button);
    else if (auto* sprite = dynamic_cast<ZQSprite*>(&node))
        readImage(options, *sprite);
    else if (auto* list = dynamic_cast<ZQScrollLayer*>(&node))
        readList(type, options, *list);
    else if (auto* panel = dynamic_cast<ZQLayer*>(&node))
        readPanel(options, *panel);
    else if (auto* label = dynamic_cast<Label*>(&node))
        readLabel(options, *label);
    else if (auto* bitmapLabel = dynamic_cast<BitmapLabel*>(&node))
        readBitmapLabel(options, *bitmapLabel);

    readPlacement(options, node);
    // Without a size of its own in the file, the skeleton keeps the touch size it has.
    if (auto* skeleton = dynamic_cast<ZQSkeletonAnimation*>(&node); skeleton && usesItsSize(options))
        skeleton->setTouchAbleSize(readSize(options));
}

void LayoutReader::readImage(Json options, ZQSprite& sprite)
{
    bool hasLostItsPicture = false;
    // A node that names no picture has not lost one, so it gets the layout's size only if
    // "ignoreSize" is false.
    if (const auto picture = getJsonOptionsPath(options, "fileNameData"))
        hasLostItsPicture = !loadPicture(*picture, sprite);
    sprite.noClickMoveEffect();
    readSpriteLook(options, sprite, hasLostItsPicture);
}

void LayoutReader::readButton(Json options, ZQButton& button)
{
    bool hasLostItsPicture = false;
    if (const auto normal = getJsonOptionsPath(options, "normalData")) {
        button.setNormalFileName(*normal);
        // Only the normal picture decides whether the size from the layout must stand in; the
        // pressed and disabled ones are merely named here.
        hasLostItsPicture = !loadPicture(*normal, button);
    }
    if (const auto pressed = getJsonOptionsPath(options, "pressedData")) {
        button.setSelectedFileName(*pressed);
        // A button with a picture for its pressed look drops the click effect; one without keeps
        // it.
        button.noClickMoveEffect();
    }
    if (const auto disabled = getJsonOptionsPath(options, "disabledData"))
        button.setDisabledFileName(*disabled);

    if (const auto title = options["text"].text())
        button.setTitle(*title);
    button.setTitleColor(
        {readChannel(options["textColorR"]), readChannel(options["textColorG"]), readChannel(options["textColorB"])});
    button.setTitleFontSize(options["fontSize"].number(kDefaultFontSize));
    if (const auto font = options["fontName"].text())
        button.setTitleFont(*font);

    button.clickAble = true;
    readSpriteLook(options, button, hasLostItsPicture);
}

bool LayoutReader::loadPicture(const std::string& path, ZQSprite& sprite)
{
    if (m_usesSheets)
        sprite.initWithSpriteFrameName(path);
    else
        sprite.initWithFile(path);
    // Success is judged by the size the sprite has after loading, so callers must not set a
    // content size before this: it could pass for a picture.
    const Size drawn = sprite.getContentSize();
    return drawn.width > 0 && drawn.height > 0;
}

void LayoutReader::reportMalformed(Json options, std::string_view reason)
{
    log::error("{}: node \"{}\" is left out: {}", m_layout.getJsonFileName(), options["name"].text().value_or(""),
               reason);
}
