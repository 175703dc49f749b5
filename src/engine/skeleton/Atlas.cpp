/*
 * Parses an atlas line by line into pages and regions, checks the sizes, and only then builds the
 * object. A region refers to its page by index until `loadTextures` has given every page a texture
 * and copied the pointers into the regions. Parsing touches no texture, so it can be done ahead of
 * that step. An error in the text is logged and gives null instead of a partial atlas.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/render/Texture.h"
#include "engine/skeleton/SlotTextures.h"
#include "engine/storage/Files.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    // For text of blanks alone the search gives npos, which `min` turns into the full length. The
    // next line's npos + 1 then wraps to 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Removes the text up to and with the first `separator`, and gives what stood before it.
std::string_view takeUntil(std::string_view& text, char separator)
{
    // Without a separator the head is the whole text and nothing remains, which is how the loop in
    // `fromText` ends after a last line that has no line break.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return trimmed(head);
}

// Reads whole numbers only: parsing stops at the first character that does not fit, so "12.5"
// gives 12. On failure `pixels` is 0.
bool readPixels(std::string_view text, float& pixels)
{
    int whole = 0;
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), whole).ec == std::errc();
    pixels = static_cast<float>(whole);
    return isNumber;
}

bool readPair(std::string_view text, float& first, float& second)
{
    return readPixels(takeUntil(text, ','), first) && readPixels(trimmed(text), second);
}

bool readSetting(std::string_view line, AtlasRegion& region)
{
    const std::string_view key = takeUntil(line, ':');
    if (key == "xy")
        return readPair(line, region.position.x, region.position.y);
    if (key == "size")
        return readPair(line, region.size.width, region.size.height);
    if (key == "orig")
        return readPair(line, region.untrimmedSize.width, region.untrimmedSize.height);
    if (key == "offset")
        return readPair(line, region.trimOffset.x, region.trimOffset.y);
    if (key == "rotate")
        region.rotated = trimmed(line) == "true";
    // Unknown keys count as read, so extra settings in a file do no harm.
    return true;
}

bool hasArea(Size size)
{
    return size.width > 0 && size.height > 0;
}

Ref<Atlas> malformed(const std::string& path, std::string_view reason)
{
    log::error("{}: malformed atlas: {}", path, reason);
    return nullptr;
}

} // namespace

Ref<Atlas> Atlas::fromFile(const std::string& path)
{
    const auto text = files::read(path);
    return text ? fromText(*text, path) : nullptr;
}

Ref<Atlas> Atlas::fromText(std::string_view text, const std::string& path)
{
    // Keeps the slash: "ui/a.atlas" gives "ui/". Without a slash npos + 1 wraps to 0 and the
    // folder is empty.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
    // The first line that is not blank, and the first after each blank line, names a page. So a
    // page exists before any region, and `pages.size() - 1` cannot wrap. After that a line without
    // a colon starts a region, and one with a colon sets the latest region. Settings between a
    // page's name and its first region are skipped, because the latest region, if any, belongs to
    // an earlier page.
    for (bool pageIsDue = true; !text.empty();) {
        const std::string line(takeUntil(text, '\n'));
        if (line.empty())
            pageIsDue = true;
        else if (std::exchange(pageIsDue, false))
            pages.push_back({.path = folder + line});
        else if (line.find(':') == std::string::npos)
            regions.push_back({.name = line, .page = pages.size() - 1});
        else if (!regions.empty() && regions.back().page + 1 == pages.size() && !readSetting(line, regions.back()))
            return malformed(path, fmt::format("cannot read \"{}\"", line));
    }
    if (pages.empty())
        return malformed(path, "it has no page");

    for (AtlasRegion& region : regions) {
        if (region.size.width < 0 || region.size.height < 0)
            return malformed(path, fmt::format("\"{}\" has a negative size", region.name));
        // A picture that was not trimmed may leave out "orig". An empty stored size passes if
        // "orig" has an area, but the untrimmed size must be positive, since
        // `Attachment::updateTransform` divides by it.
        if (!hasArea(region.untrimmedSize))
            region.untrimmedSize = region.size;
        if (!hasArea(region.untrimmedSize))
            return malformed(path, fmt::format("\"{}\" has no size", region.name));
    }
    return make<Atlas>(std::move(pages), std::move(regions));
}

Atlas::Atlas(std::vector<AtlasPage> pages, std::vector<AtlasRegion> regions)
    : m_pages(std::move(pages)), m_regions(std::move(regions))
{}

Atlas::~Atlas() = default;

bool Atlas::loadTextures()
{
    // A failure returns before any region is given a pointer in this call. Pages loaded so far
    // keep their textures, so another call goes on from the page that failed.
    for (AtlasPage& page : m_pages) {
        if (!page.texture)
            page.texture = createAtlasPageTexture(page.path);
        if (!page.texture)
            return false;
    }
    for (AtlasRegion& region : m_regions)
        region.texture = m_pages[region.page].texture;
    return true;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const
{
    const auto found = std::ranges::find(m_regions, name, &AtlasRegion::name);
    return found == m_regions.end() ? nullptr : &*found;
}

} // namespace engine
