#pragma once

#include "framework/touch/ZQLayer.h"

class ZQLayerJson;
class ZQSkeletonAnimation;

/// Holds one skeleton in place of a layout's node. It is as large as the skeleton, whose origin lies at its middle.
class AnimationObject : public ZQLayer {
public:
    /// `path` has no extension. The layout owns the result; null when the skeleton or the node is missing.
    static AnimationObject* create(ZQLayerJson* layout, std::string_view nodeName, const std::string& path,
                                   std::string_view skin = {})
    {
        return engine::create<AnimationObject>(layout, nodeName, path, skin);
    }
    using ZQLayer::init;
    virtual bool init(ZQLayerJson* layout, std::string_view nodeName, const std::string& path, std::string_view skin);

    ZQSkeletonAnimation* querySkeleton() const { return m_skeleton; }

private:
    ZQSkeletonAnimation* m_skeleton = nullptr;
};
