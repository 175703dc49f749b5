#pragma once

#include "framework/layout/ZQNodePList.h"
#include "framework/touch/ZQSprite.h"

/// A sprite whose picture, sub-sprites and rectangles come from a property list.
class ZQSpritePList : public ZQSprite, public ZQNodePList {
public:
    /// Null for a missing or malformed file. With `lazy` the pictures wait for `loadVisibleSpriteTexture`.
    static ZQSpritePList* create(std::string_view path, bool lazy = false);

    /// Keeps the children that the sprite already has.
    virtual bool initFromPListFile(std::string_view path, bool lazy);
    engine::Node* getNodeInstance() override { return this; }
    void loadVisibleSpriteTexture(bool async) override;
};
