/*
 * Gathers distinct pictures and packs them into PNG pages, described by a text atlas. add() names
 * a picture by its index in m_images, and write() uses the same index as the id of its rectangle,
 * so the names agree. Each round of write() fills one page with what fits and leaves the rest to
 * the next.
 */
#include "skeleton/Atlas.h"

#include "core/Files.h"

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kPadding = 2;
// Packing stops at 4096 - 2 = 4094, which leaves room for the padding along the right and bottom
// edges.
constexpr int kLargestPage = 4096;

std::string regionName(size_t index)
{
    return fmt::format("region{}", index);
}

/// What is stored of a picture: its ink, and a clear pixel around it so that the edges stay smooth when it turns.
Box storedBox(const Image& image)
{
    const Box& box = image.box();
    return image.ink().empty() ? Box{box.x, box.y, 1, 1} : image.ink().outset(1).intersected(box);
}

/// Packs as many as fit into a page about as wide as they would be high.
void pack(std::vector<stbrp_rect>& rects)
{
    double area = 0;
    int width = 0;
    for (const stbrp_rect& rect : rects) {
        area += rect.w * rect.h;
        width = std::max<int>(width, rect.w);
    }
    // At least as wide as the widest picture. Four rectangles of 102 by 102 cover 41616, whose
    // root is 204, so they get a width of 234.
    width = std::min(kLargestPage - kPadding, std::max(width, static_cast<int>(1.15 * std::sqrt(area))));
    // With as many nodes as the width has pixels, stb can place to the pixel rather than in
    // coarser steps.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestPage - kPadding, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), rects.size());
}

} // namespace

std::string Atlas::add(Image image)
{
    const size_t index = std::ranges::find(m_images, image) - m_images.begin();
    if (index == m_images.size())
        m_images.push_back(std::move(image));
    return regionName(index);
}

void Atlas::write(const fs::path& folder, const std::string& path) const
{
    std::vector<stbrp_rect> rects;
    for (const Image& image : m_images) {
        const Box box = storedBox(image);
        rects.push_back({static_cast<int>(rects.size()), static_cast<stbrp_coord>(box.width + kPadding),
                         static_cast<stbrp_coord>(box.height + kPadding)});
    }

    std::string text;
    for (int number = 1; !rects.empty(); ++number) {
        pack(rects);
        std::vector<stbrp_rect> packed = rects;
        std::erase_if(packed, [](const stbrp_rect& rect) { return !rect.was_packed; });
        std::erase_if(rects, [](const stbrp_rect& rect) { return rect.was_packed; });
        // Nothing fitted an empty page, so without this the loop would never end.
        if (packed.empty())
            throw Error(fmt::format("a part is more than {} pixels across; lower data-resolution", kLargestPage));

        Box pageBox;
        for (const stbrp_rect& rect : packed)
            pageBox = pageBox.united({0, 0, 1.0 * rect.x + rect.w + kPadding, 1.0 * rect.y + rect.h + kPadding});
        Image page(pageBox);
        const std::string pagePath = number == 1 ? path + ".png" : fmt::format("{}-{}.png", path, number);
        text += fmt::format("\n{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
                            fs::path(pagePath).filename().string());
        for (const stbrp_rect& rect : packed) {
            const Image& image = m_images[rect.id];
            const Box& whole = image.box();
            const Box stored = storedBox(image);
            const Point corner{1.0 * rect.x + kPadding, 1.0 * rect.y + kPadding};
            page.paste(image.on(stored), corner);
            // The offset counts from the lower left corner of the whole picture. With ink of 40 by
            // 30 at 10, 10 in a picture of 100 by 80, 42 by 32 pixels are stored, at an offset of
            // 9, 80 - 41 = 39.
            text += fmt::format("{}\n  rotate: false\n  xy: {}, {}\n  size: {}, {}\n  orig: {}, {}\n"
                                "  offset: {}, {}\n  index: -1\n",
                                regionName(rect.id), corner.x, corner.y, stored.width, stored.height, whole.width,
                                whole.height, stored.x - whole.x, whole.bottom() - stored.bottom());
        }
        writeOutput(folder, pagePath, page.encodeFor(pagePath));
    }
    writeOutput(folder, path + ".atlas", text);
}

} // namespace bake
