#pragma once

#include "engine/math/Geometry.h"
#include "engine/memory/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

struct AtlasPage {
    std::string path;
    Ref<Texture> texture; ///< Null until `Atlas::loadTextures`.
};

/// One picture of an atlas, in pixels.
struct AtlasRegion {
    std::string name;
    std::size_t page = 0;
    Vec2 position; ///< Of its top left corner, from the top left of the page.
    Size size;
    Size untrimmedSize;
    Vec2 trimOffset;      ///< What was trimmed off at the left and at the bottom.
    bool rotated = false; ///< Stored a quarter turn counter-clockwise.

    Texture* texture = nullptr; ///< Its page's, once `Atlas::loadTextures` has run.

    /// What it covers of the page.
    Rect rect() const { return Rect::from(position, rotated ? Size{size.height, size.width} : size); }
};

/// Named pictures packed into pages (docs/formats.md). Any thread may read one; its textures come afterwards, on the
/// main thread.
class Atlas : public RefCounted {
public:
    /// Logs an error and gives null for a missing or malformed file.
    static Ref<Atlas> fromFile(const std::string& path);
    /// `path` names the text in the log, and the pages are looked for in its folder.
    static Ref<Atlas> fromText(std::string_view text, const std::string& path = "");

    Atlas(std::vector<AtlasPage> pages, std::vector<AtlasRegion> regions);
    ~Atlas() override;

    /// Gives every page that lacks it its texture; false when one cannot be loaded. Main thread only.
    bool loadTextures();

    const std::vector<AtlasPage>& pages() const { return m_pages; }
    /// Null when there is none; valid as long as the atlas.
    const AtlasRegion* findRegion(std::string_view name) const;

private:
    std::vector<AtlasPage> m_pages;
    std::vector<AtlasRegion> m_regions;
};

} // namespace engine
