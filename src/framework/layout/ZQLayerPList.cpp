/*
 * Builds a layer from a property list, taking the layer's own attributes and its content from the
 * same root.
 */
#include "framework/layout/ZQLayerPList.h"

#include "engine/storage/PropertyList.h"

using namespace engine;

ZQLayerPList* ZQLayerPList::create(std::string_view path, bool lazy)
{
    auto* layer = autoreleased<ZQLayerPList>();
    return layer->initFromPListFile(path, lazy) ? layer : nullptr;
}

bool ZQLayerPList::initFromPListFile(std::string_view path, bool lazy)
{
    const PropertyList root = readFile(path);
    if (!root)
        return false;
    // Comes after the file check, so a failed load keeps the old children.
    removeAllChildren();
    setAttributesFromDict(*this, root);
    loadContentFromDict(root, path, lazy);
    return true;
}
