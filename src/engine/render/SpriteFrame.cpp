/*
 * Loads sprite sheets, property lists that name regions of one image, into a cache of frames keyed
 * by name. The list is checked and its texture loaded before the first frame is added, so a
 * failure at either step leaves the cache as it was.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/memory/Shared.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PropertyList.h"
#include "engine/system/Log.h"

#include <filesystem>

namespace engine {
namespace {

// The image is sought beside the list: for "ui/menu.plist", a named "sheet.png" gives
// "ui/sheet.png", and no name gives "ui/menu.png".
std::string imageOf(const PropertyList& list, std::filesystem::path listPath)
{
    const std::string named = list["metadata"]["textureFileName"].asString();
    return named.empty() ? listPath.replace_extension(".png") : listPath.replace_filename(named);
}

SpriteFrame readFrame(const PropertyList& entry, Texture* texture)
{
    const Rect rect = entry["frame"].asRect();
    return {texture, rect, entry["rotated"].asBool(), entry["offset"].asPoint(),
            entry["sourceSize"].asSize(rect.size())};
}

} // namespace

SpriteFrame SpriteFrame::whole(Texture* texture)
{
    // Reads the size through the pointer, so the texture must not be null.
    return {.texture = texture, .rect = Rect::from({}, texture->size()), .originalSize = texture->size()};
}

bool SpriteFrameCache::addFrames(std::string_view listPath, std::string_view imagePath)
{
    const PropertyList list = PropertyList::load(listPath);
    if (!list)
        return false;
    if (!list["frames"].isDictionary()) {
        log::error("{}: the sheet lists no frames", listPath);
        return false;
    }
    Texture* texture = shared<TextureCache>().load(imagePath.empty() ? imageOf(list, listPath) : imagePath);
    if (!texture)
        return false;
    for (const auto& [name, entry] : list["frames"].entries())
        add(name, readFrame(entry, texture));
    return true;
}

void SpriteFrameCache::add(std::string_view name, const SpriteFrame& frame)
{
    // The first frame under a name wins: a later sheet that repeats it changes nothing, and
    // addFrames still returns true.
    m_frames.try_emplace(std::string(name), frame);
}

const SpriteFrame* SpriteFrameCache::find(std::string_view name) const
{
    const auto found = m_frames.find(name);
    return found != m_frames.end() ? &found->second : nullptr;
}

} // namespace engine
