/*
 * Loads a layout file into a layer and then serves as the registry of its nodes. Loading reads the
 * file, prefetches pictures, registers sprite sheets, lets `LayoutReader` build the tree and
 * finally reads the animations, each step relying on the ones before it. `LayoutReader` calls back
 * into the layer to create nodes and register them. Look-ups go through one ordered list of names
 * and owning references, which is independent of the scene tree: a node may leave the tree and
 * still be found.
 */
#include "framework/layout/ZQLayerJson.h"

#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Label.h"
#include "engine/system/Log.h"
#include "framework/layout/LayoutReader.h"
#include "framework/layout/PreloadResources.h"
#include "framework/lists/ZQScrollLayer.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"
#include "framework/skeleton/ZQSkeletonDataCache.h"
#include "framework/touch/ZQButton.h"

#include <algorithm>

using namespace engine;

ZQLayerJson* ZQLayerJson::create(const std::string& path)
{
    auto* layout = autoreleased<ZQLayerJson>();
    // On failure the layer is already autoreleased, so nothing has to be freed here.
    return layout->initFromJsonFile(path) ? layout : nullptr;
}

ZQLayerJson::ZQLayerJson() = default;
ZQLayerJson::~ZQLayerJson() = default;

bool ZQLayerJson::initFromJsonFile(const std::string& path)
{
    // The file is checked before anything is touched, so that a failed read leaves the present
    // children in place.
    const auto file = readLayoutFile(path);
    if (!file || !ZQLayer::init())
        return false;

    m_jsonFileName = path;
    removeAllChildren();
    // The list holds its own references and look-ups take the first match, so nodes of an earlier
    // load would otherwise hide the new ones.
    m_subNodes.clear();

    // Decoding the pictures is most of the time a layout takes to build, and they decode well side by side.
    PreloadResources resources;
    resources.addLayout(file->root(), path);
    shared<TextureCache>().prefetch({resources.images.begin(), resources.images.end()});

    for (const LayoutSheet& sheet : getLayoutSheets(file->root(), path)) {
        // Frames have to be in the cache before the tree is built, because sprites then ask for
        // them by name.
        shared<SpriteFrameCache>().addFrames(sheet.list, sheet.image);
        m_hasSpriteSheets = true;
    }
    LayoutReader(*this, m_hasSpriteSheets).readRoot(file->root()["widgetTree"]);
    // The references serve only to share data within one load; keeping them would hold on to
    // skeletons that have left the layer.
    m_loadingSkeletons.clear();
    // Follows the tree, since animations bind to registered nodes and use their parents.
    readAllJsonAnimation(file->root()["animation"], *this, m_animations);
    m_hasValuesOfTheWrongKind = file->hasValuesOfTheWrongKind();
    return true;
}

Node* ZQLayerJson::createJsonNodeByType(JsonNodeType type, const std::string& skeletonJson,
                                        const std::string& atlasPath, bool horizontal)
{
    // Every type has its case and there is no default, so a compiler that checks switches over
    // enums can point out a newly added type.
    switch (type) {
    case JsonNodeType::Panel:
        return ZQLayer::create();
    case JsonNodeType::ImageView:
        return ZQSprite::create();
    case JsonNodeType::Button:
        return ZQButton::create();
    case JsonNodeType::Label:
        return Label::create();
    case JsonNodeType::Skeleton:
        return createSkeleton(skeletonJson, atlasPath);
    case JsonNodeType::BitmapLabel:
        return BitmapLabel::create();
    case JsonNodeType::ScrollView:
    case JsonNodeType::ListView:
    case JsonNodeType::PageView:
        if (horizontal)
            return ZQHScrollLayer::create();
        return ZQVScrollLayer::create();
    case JsonNodeType::Unknown:
        break;
    }
    return nullptr;
}

// Takes the data from the cache if it is there, else from the first node of the same file in this
// load, else from the file. With three nodes of one uncached file, the first reads it and the
// other two are clones. The skeleton file alone is the key, so the atlas path matters only when
// the file is read.
ZQSkeletonAnimation* ZQLayerJson::createSkeleton(const std::string& skeletonJson, const std::string& atlasPath)
{
    if (ZQSkeletonData* cached = ZQSkeletonDataCache::getInstance()->getSkeletonData(skeletonJson))
        return ZQSkeletonAnimation::createWithData(cached);
    Ref<ZQSkeletonAnimation>& first = m_loadingSkeletons[skeletonJson];
    if (first)
        return first->cloneWithSkeletonData(false, false);
    // A failed load leaves null in the map, so the next node of that file tries again.
    first = ZQSkeletonAnimation::createWithFile(skeletonJson, atlasPath);
    return first;
}

void ZQLayerJson::reportMissing(std::string_view name) const
{
    log::error("{}: node \"{}\" is {}", m_jsonFileName, name, hasSubNode(name) ? "of another class" : "missing");
}

// This and the look-ups after it are defined here because the cast needs the complete classes,
// which the header only declares. A button is found as a sprite too.
ZQSprite* ZQLayerJson::getSubSpriteByKey(std::string_view name) const
{
    return find<ZQSprite>(name);
}

ZQButton* ZQLayerJson::getSubButtonByKey(std::string_view name) const
{
    return find<ZQButton>(name);
}

Label* ZQLayerJson::getSubLabelByKey(std::string_view name) const
{
    return find<Label>(name);
}

BitmapLabel* ZQLayerJson::getSubLabelBMFontByKey(std::string_view name) const
{
    return find<BitmapLabel>(name);
}

ZQSkeletonAnimation* ZQLayerJson::getSubSkeletonByKey(std::string_view name) const
{
    return find<ZQSkeletonAnimation>(name);
}

ZQScrollLayer* ZQLayerJson::getSubScrollLayerByKey(std::string_view name) const
{
    return find<ZQScrollLayer>(name);
}

int ZQLayerJson::getSubNodeIndexByKey(std::string_view name) const
{
    // The first of several equal names wins; the others can be reached only by index.
    const auto found = std::ranges::find(m_subNodes, name, &SubNode::key);
    return found == m_subNodes.end() ? -1 : static_cast<int>(found - m_subNodes.begin());
}

Node* ZQLayerJson::getSubNodeByIndex(int index) const
{
    return index >= 0 && index < getSubNodeCount() ? m_subNodes[index].node.get() : nullptr;
}

std::string ZQLayerJson::getSubKeyByIndex(int index) const
{
    return index >= 0 && index < getSubNodeCount() ? m_subNodes[index].key : "";
}

// An empty result may also mean a node that was registered without a name.
std::string ZQLayerJson::getSubKeyByNode(const Node* node) const
{
    const auto found = std::ranges::find_if(m_subNodes, [node](const SubNode& entry) { return entry.node == node; });
    return found == m_subNodes.end() ? "" : found->key;
}

void ZQLayerJson::addSubNode(std::string_view name, Node* node)
{
    if (node)
        m_subNodes.push_back({std::string(name), node});
}

void ZQLayerJson::replaceSubNode(std::string_view name, Node* node, bool keepTransform)
{
    // Owns the old node for the rest of the call: the next steps drop the list's reference and
    // then the parent's, which may be the last ones.
    const Ref<Node> old = find(name);
    if (!old || !node || old == node)
        return;
    m_subNodes[getSubNodeIndexByKey(name)].node = node;
    if (keepTransform) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScale());
        node->setRotation(old->getRotation());
    }
    // A node that was out of the tree has no parent to pass on; its replacement is then only
    // registered.
    if (Node* parent = old->getParent())
        parent->addChild(node, old->getZOrder(), old->getTag());
    old->removeFromParent();
}

void ZQLayerJson::removeSubNode(std::string_view name, bool cleanup)
{
    // The reference keeps the node alive between leaving the list and leaving its parent. Nodes
    // registered after it move down by one index.
    if (const Ref<Node> node = find(name)) {
        m_subNodes.erase(m_subNodes.begin() + getSubNodeIndexByKey(name));
        node->removeFromParent(cleanup);
    }
}

void ZQLayerJson::setSubNodeOnClick(std::string_view name, Target target, const ZQTouchHandler& handler, int effect,
                                    int priority, bool swallow)
{
    // Casts from the scene node to the touch interface; a node whose class lacks it is logged like
    // a missing one and stays as it is.
    auto* node = find<ZQBase>(name);
    if (!node)
        return;
    node->setOnClick(target, handler);
    if (effect == kNoPressEffect)
        node->noClickMoveEffect();
    else if (effect == kDefaultPressEffect)
        node->defaultClickMoveEffect();
    node->touchPriority = priority;
    node->swallowTouches = swallow;
}
