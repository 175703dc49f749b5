#pragma once

#include "svg/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bake {

/// Pixels that know their place in the plane.
class Image {
public:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    Image() = default;
    /// Transparent. `box` must consist of whole pixels.
    explicit Image(const Box& box);

    /// Compares the pixels, wherever they lie.
    bool operator==(const Image& other) const { return m_width == other.m_width && m_pixels == other.m_pixels; }

    const Box& box() const { return m_box; }
    /// The box of the pixels that are not transparent.
    Box ink() const;
    /// The same picture, cut or padded to another box.
    Image on(const Box& canvas) const;
    /// Copies another image in, with its top left corner at a point of the plane.
    void paste(const Image& image, Point corner);
    void makeOpaque();

    /// For drawing on; it must not outlive the image.
    Surface surface();
    /// A JPEG if the path ends in ".jpg", else a PNG, without an alpha channel if it is opaque.
    std::string encodeFor(const std::string& path);

private:
    Box m_box;
    int m_width = 0;
    int m_height = 0;
    /// Cairo's premultiplied ARGB.
    std::vector<uint32_t> m_pixels;
};

} // namespace bake
