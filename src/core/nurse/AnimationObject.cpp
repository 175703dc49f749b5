/*
 * Loads a skeleton, measures it and swaps it into a layout for a named node.
 */
#include "core/nurse/AnimationObject.h"

#include "framework/layout/ZQLayerJson.h"
#include "framework/skeleton/ZQSkeletonAnimation.h"

using namespace engine;

bool AnimationObject::init(ZQLayerJson* layout, std::string_view nodeName, const std::string& path,
                           std::string_view skin)
{
    m_skeleton = ZQSkeletonAnimation::createWithFile(path + ".json", path + ".atlas");
    // Every check comes before the layout is touched, so a failure leaves it as it was.
    if (!m_skeleton || !layout->find(nodeName) || !ZQLayer::init())
        return false;
    if (!skin.empty()) {
        m_skeleton->setSkin(skin);
        m_skeleton->setSlotsToSetupPose();
    }
    // Must precede the measuring below, which reads the bounding box of the updated skeleton.
    m_skeleton->update(0.01f);

    setContentSize(m_skeleton->getBoundingBox().size());
    m_skeleton->setPosition(getContentSize().center());
    addChild(m_skeleton);

    setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->replaceSubNode(nodeName, this, true);
    return true;
}
