#pragma once

#include "framework/layout/ZQJsonAnimation.h"
#include "framework/touch/ZQLayer.h"

#include <map>

namespace engine {
class BitmapLabel;
class Label;
} // namespace engine

class ZQButton;
class ZQScrollLayer;
class ZQSkeletonAnimation;
class ZQSprite;
enum class JsonNodeType;

/// A layer built from a layout file, whose nodes are found by the names they have there.
///
///     m_dish = layout->find<ZQSprite>("dish");
///
/// The layer keeps every registered node alive, wherever it is moved and also once it is removed, so what a look-up
/// gives may be borrowed for as long as the layer lives. Only `removeSubNode`, `replaceSubNode` and a new load let go.
///
/// A name that is not registered, or whose first node is of another class, logs an error and gives null or does
/// nothing. `hasSubNode`, `tryFind` and `getSubNodeIndexByKey` are the quiet ways to ask for what may be absent.
class ZQLayerJson : public ZQLayer {
public:
    /// Null for a missing or malformed file.
    static ZQLayerJson* create(const std::string& path);

    ZQLayerJson();
    ~ZQLayerJson() override;

    /// Replaces all children. A missing or malformed file logs an error, gives false and changes nothing; a malformed
    /// node is left out.
    virtual bool initFromJsonFile(const std::string& path);
    /// An autoreleased node, or null. The paths are for a skeleton, the flag for a list.
    virtual engine::Node* createJsonNodeByType(JsonNodeType type, const std::string& skeletonJson,
                                               const std::string& atlasPath, bool horizontal);
    const std::string& getJsonFileName() const { return m_jsonFileName; }
    /// Whether the last layout loaded held a value of the wrong kind, which was read as its default: the layer may
    /// then not look as it was drawn.
    bool hasValuesOfTheWrongKind() const { return m_hasValuesOfTheWrongKind; }

    // By name.

    template <class T = engine::Node>
    T* find(std::string_view name) const
    {
        T* node = tryFind<T>(name);
        if (!node)
            reportMissing(name);
        return node;
    }

    template <class T = engine::Node>
    T* tryFind(std::string_view name) const
    {
        return dynamic_cast<T*>(getSubNodeByIndex(getSubNodeIndexByKey(name)));
    }

    bool hasSubNode(std::string_view name) const { return getSubNodeIndexByKey(name) >= 0; }

    engine::Node* getSubNodeByKey(std::string_view name) const { return find(name); }
    ZQSprite* getSubSpriteByKey(std::string_view name) const;
    ZQLayer* getSubLayerByKey(std::string_view name) const { return find<ZQLayer>(name); }
    ZQButton* getSubButtonByKey(std::string_view name) const;
    engine::Label* getSubLabelByKey(std::string_view name) const;
    engine::BitmapLabel* getSubLabelBMFontByKey(std::string_view name) const;
    ZQSkeletonAnimation* getSubSkeletonByKey(std::string_view name) const;
    ZQScrollLayer* getSubScrollLayerByKey(std::string_view name) const;

    // By place: depth first, in the file's order. What is not there is -1, null or the empty name.

    int getSubNodeCount() const { return static_cast<int>(m_subNodes.size()); }
    int getSubNodeIndexByKey(std::string_view name) const;
    engine::Node* getSubNodeByIndex(int index) const;
    std::string getSubKeyByIndex(int index) const;
    std::string getSubKeyByNode(const engine::Node* node) const;

    /// Registers `node` without adding it to the tree.
    void addSubNode(std::string_view name, engine::Node* node);
    /// `node` takes the other's name, parent, z order and tag; with `keepTransform` also its position, scale and
    /// rotation.
    void replaceSubNode(std::string_view name, engine::Node* node, bool keepTransform);
    /// Its descendants stay registered.
    void removeSubNode(std::string_view name, bool cleanup = true);

    /// What a click does to a node's look. Any other number keeps the look it has.
    enum PressEffect { kNoPressEffect, kDefaultPressEffect, kKeepPressEffect };

    /// The priority and the swallowing count from the node's next entry into the scene.
    void setSubNodeOnClick(std::string_view name, Target target, const ZQTouchHandler& handler,
                           int effect = kKeepPressEffect, int priority = 0, bool swallow = true);

    // The file's timeline animations. `stopAll` first stops every other action of their nodes.

    void playAnimation(std::string_view name, bool stopAll);
    void playAllAnimation(bool stopAll);
    void stopAnimation(std::string_view name);
    void stopAllAnimation();
    bool isAnimationPlaying(std::string_view name) const;
    bool isAnimationLoop(std::string_view name) const;
    float getAnimationDuration(std::string_view name) const;

private:
    struct SubNode {
        std::string key;
        engine::Ref<engine::Node> node;
    };

    void reportMissing(std::string_view name) const;
    ZQSkeletonAnimation* createSkeleton(const std::string& skeletonJson, const std::string& atlasPath);
    const ZQJsonAnimation& animationNamed(std::string_view name) const;

    std::string m_jsonFileName;
    bool m_hasValuesOfTheWrongKind = false;
    std::vector<SubNode> m_subNodes;
    bool m_hasSpriteSheets = false;
    ZQJsonAnimations m_animations;
    /// The first node of each skeleton file during a load, whose data the others share.
    std::map<std::string, engine::Ref<ZQSkeletonAnimation>> m_loadingSkeletons;
};
