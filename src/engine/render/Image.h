#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: RGBA, row after row from the top. A plain value, which any thread may load.
class Image {
public:
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    /// Decodes a PNG or JPEG file and premultiplies it. A missing or malformed file logs one error and gives nothing.
    static std::optional<Image> load(std::string_view path);
    /// As `load`, but silent: nothing for a file that is missing, unreadable or malformed.
    static std::optional<Image> tryLoad(std::string_view path);
    /// Copies straight pixels, row after row from the top, premultiplying them on the way.
    static Image premultiplied(int width, int height, std::span<const Color4> straight);
    /// Readies the codecs and SDL's own first-use setup. Call it before decoding on several threads at once.
    static void prepareDecoders();

    /// Writes the pixels as they are: as JPEG when the path ends in ".jpg" or ".jpeg", else as PNG. A failure logs an
    /// error.
    bool save(const std::string& path, bool withAlpha = true) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    /// The pixel must lie inside the picture.
    Color4& at(int x, int y) { return m_pixels[y * m_width + x]; }
    Color4 at(int x, int y) const { return m_pixels[y * m_width + x]; }

    std::span<Color4> pixels() { return m_pixels; }
    std::span<const Color4> pixels() const { return m_pixels; }

    void flipRows();
    void premultiply();
    void unpremultiply();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color4> m_pixels;
};

} // namespace engine
