#pragma once

#include "framework/layout/ZQNodePList.h"
#include "framework/touch/ZQLayer.h"

/// A layer whose sub-sprites and rectangles come from a property list.
class ZQLayerPList : public ZQLayer, public ZQNodePList {
public:
    /// Null for a missing or malformed file. With `lazy` the pictures wait for `loadVisibleSpriteTexture`.
    static ZQLayerPList* create(std::string_view path, bool lazy = false);

    /// Replaces all children.
    virtual bool initFromPListFile(std::string_view path, bool lazy);
    engine::Node* getNodeInstance() override { return this; }
};
