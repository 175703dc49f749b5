/*
 * Turns a property list into attributes, sub-sprites and rectangles. A caller gets the root from
 * readFile, applies the node's own attributes, and then calls loadContentFromDict, which fills the
 * sprites and the rectangles through readIndexed. That helper settles each entry's index and sizes
 * the key list, so the readers it calls get only indexes within range.
 */
#include "framework/layout/ZQNodePList.h"

#include "engine/scene/Menu.h"
#include "engine/storage/PropertyList.h"
#include "engine/system/Log.h"
#include "framework/touch/ZQSprite.h"
#include "utils/ZQTexts.h"

using namespace engine;

namespace {

/// An empty value counts as absent.
bool has(const PropertyList& dict, std::string_view key)
{
    return !dict[key].asString().empty();
}

Vec2 readPoint(const PropertyList& value)
{
    Vec2 point;
    ZQTexts::parsePositionString(value.asString(), point.x, point.y);
    return point;
}

Size readSize(const PropertyList& value)
{
    const Vec2 point = readPoint(value);
    return {point.x, point.y};
}

/// Makes `keys` list the dictionary's keys by their index, and calls `read(index, value)` for each.
template <class Read>
void readIndexed(const PropertyList& dict, std::string_view path, std::vector<std::string>& keys, Read read)
{
    // Clears the keys of an earlier load and leaves an empty key wherever no entry lands.
    keys.assign(dict.entries().size(), "");
    int place = 0;
    for (const auto& [key, value] : dict.entries()) {
        // An entry without an index takes its place in the dictionary's order, and left-out
        // entries count too. Of three entries a, b and c where only b has an index, 5, a gets 0, b
        // is left out and c gets 2, so the keys are "a", "" and "c".
        const int index = has(value, "index") ? value["index"].asInt() : place;
        ++place;
        if (index < 0 || index >= std::ssize(keys)) {
            log::error("{}: \"{}\" is left out: its index is out of range", path, key);
            continue;
        }
        // If two entries share an index, both are read and the later key stays.
        keys[index] = key;
        read(index, value);
    }
}

} // namespace

PropertyList ZQNodePList::readFile(std::string_view path)
{
    PropertyList root = PropertyList::load(path);
    if (!root || root.isDictionary())
        return root;
    log::error("{}: malformed node list: it is not a dictionary", path);
    return {};
}

void ZQNodePList::loadSpriteFromDict(ZQSprite& sprite, const PropertyList& dict, bool lazy)
{
    const std::string file = dict["filename"].asString();
    // A sprite without a file name takes the lazy path as well, but loadVisibleSpriteTexture skips
    // it because its name is empty.
    if (file.empty() || lazy) {
        sprite.loadLazySpriteTexture();
        sprite.setSpriteFileName(file);
    } else {
        sprite.initWithFile(file);
    }
    // Follows the picture because newAnchorPoint is worked out from the content size.
    setAttributesFromDict(sprite, dict);
}

// A key that is absent leaves the node's present value alone.
void ZQNodePList::setAttributesFromDict(ZQBase& base, const PropertyList& dict)
{
    Node& node = *base.nodeInstance();
    if (has(dict, "position"))
        node.setPosition(readPoint(dict["position"]));
    if (has(dict, "scale"))
        node.setScale(dict["scale"].asFloat());
    if (has(dict, "anchorPoint"))
        node.setAnchorPoint(readPoint(dict["anchorPoint"]));
    // Has to follow "position", which it shifts by the distance from the content's centre to the
    // new anchor. For a 100 by 40 node whose anchor in points is (0, 0), the position moves by
    // (-50, -20).
    if (has(dict, "newAnchorPoint")) {
        node.setAnchorPoint(readPoint(dict["newAnchorPoint"]));
        node.setPosition(node.getPosition() + node.getAnchorPointInPoints() - node.getContentSize().center());
    }
    if (has(dict, "rotation"))
        node.setRotation(dict["rotation"].asFloat());
    if (has(dict, "visible") && !dict["visible"].asBool())
        node.setVisible(false);
    if (has(dict, "contentSize"))
        node.setContentSize(readSize(dict["contentSize"]));
    if (has(dict, "opacity") && base.getZQInstanceType() == ZQInstanceType::Sprite)
        node.setOpacity(toChannel(dict["opacity"].asFloat()));

    // Saved last, so that the stored values are those just read.
    base.saveCurrentPosition();
    base.saveCurrentRotate();
    base.saveCurrentScale();
    base.saveCurrentZOrder();
}

void ZQNodePList::loadContentFromDict(const PropertyList& root, std::string_view path, bool lazy)
{
    m_path = path;
    // A menu without a parent went away with the removed children. Dropping it lets the next
    // conversion create and attach a new one.
    if (m_menu && !m_menu->getParent())
        m_menu = nullptr;
    loadSpritesFromDict(root, lazy);
    loadRectsFromDict(root);
}

void ZQNodePList::loadSpritesFromDict(const PropertyList& root, bool lazy)
{
    readIndexed(root["subSprite"], m_path, m_spriteKeys, [&](int index, const PropertyList& dict) {
        ZQSprite* sprite = ZQSprite::create();
        // Added before its attributes are read, so the z-order saved there is already the index.
        getNodeInstance()->addChild(sprite, index, index);
        loadSpriteFromDict(*sprite, dict, lazy);
    });
}

void ZQNodePList::loadRectsFromDict(const PropertyList& root)
{
    // Sized from the same entries as the key list, so an index that readIndexed passes on also
    // fits here; left-out entries keep an empty rectangle.
    m_rects.assign(root["rects"].entries().size(), {});
    readIndexed(root["rects"], m_path, m_rectKeys, [&](int index, const PropertyList& dict) {
        m_rects[index] = Rect::from(readPoint(dict["position"]), readSize(dict["size"]));
    });
}
