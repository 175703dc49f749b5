#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// One picture on a sheet. A plain value that keeps its texture alive.
struct SpriteFrame {
    /// All of `texture`, which must not be null.
    static SpriteFrame whole(Texture* texture);

    Ref<Texture> texture;
    Rect rect;            ///< In pixels from the sheet's top left; the size is the upright picture's.
    bool rotated = false; ///< It lies on the sheet turned a quarter clockwise.
    Vec2 offset;          ///< From the centre of the untrimmed picture to the centre of `rect`.
    Size originalSize;    ///< Before its transparent margins were trimmed.
};

/// The frames of sprite sheets by name; reached as `shared<SpriteFrameCache>()`.
class SpriteFrameCache {
public:
    /// Adds the frames of a sheet's property list; a name that is taken keeps its frame. Without `imagePath` the
    /// picture is the one that the list names, or else the list's own name with ".png". False for a bad file.
    bool addFrames(std::string_view listPath, std::string_view imagePath = {});
    void add(std::string_view name, const SpriteFrame& frame);

    /// Null, without a log line, when there is no such frame. The frame lives as long as the cache.
    const SpriteFrame* find(std::string_view name) const;

private:
    std::map<std::string, SpriteFrame, std::less<>> m_frames;
};

} // namespace engine
