/*
 * Keeps textures by name as plain pointers and lets them stand in for picture files when an atlas
 * page is created. Whoever registers a texture must remove it here before it is destroyed, or a
 * later lookup returns a dangling pointer.
 */
#include "engine/skeleton/SlotTextures.h"

#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"

#include <map>

namespace engine {

namespace {

struct SlotTextureRegistry {
    std::map<std::string, Texture*> textures;
};

auto& registered()
{
    return shared<SlotTextureRegistry>().textures;
}

} // namespace

void _addSlotAttachmentTexture(const std::string& name, Texture* texture)
{
    registered().try_emplace(name, texture);
}

Texture* _getSlotAttachmentTexture(const std::string& name)
{
    const auto found = registered().find(name);
    return found == registered().end() ? nullptr : found->second;
}

void _removeSlotAttachmentTexture(const std::string& name)
{
    registered().erase(name);
}

void _clearSlotAttachmentTexture()
{
    registered().clear();
}

Texture* createAtlasPageTexture(const std::string& path)
{
    // A name registered with a null texture counts as unregistered here and falls through to the
    // file.
    Texture* texture = _getSlotAttachmentTexture(path);
    return texture ? texture : shared<TextureCache>().load(path);
}

} // namespace engine
