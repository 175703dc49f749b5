/*
 * Loads a sprite's own picture and its sub-sprites from one property list, now or lazily.
 */
#include "framework/layout/ZQSpritePList.h"

#include "engine/storage/PropertyList.h"

using namespace engine;

ZQSpritePList* ZQSpritePList::create(std::string_view path, bool lazy)
{
    auto* sprite = autoreleased<ZQSpritePList>();
    return sprite->initFromPListFile(path, lazy) ? sprite : nullptr;
}

bool ZQSpritePList::initFromPListFile(std::string_view path, bool lazy)
{
    const PropertyList root = readFile(path);
    if (!root)
        return false;
    loadSpriteFromDict(*this, root, lazy);
    loadContentFromDict(root, path, lazy);
    return true;
}

void ZQSpritePList::loadVisibleSpriteTexture(bool async)
{
    // The sprite's own picture is loaded even when the sprite is hidden; the check for visibility
    // covers only the sub-sprites.
    if (!getSpriteFileName().empty())
        loadSpriteTexture(async);
    ZQNodePList::loadVisibleSpriteTexture(async);
}
