/*
 * Holds a raster in one pixel vector, together with the box that says where it lies in the plane.
 * Drawing goes through a Cairo surface that writes straight into that vector, and the other
 * methods read or change the same pixels. Positions are given in the plane and turned into row and
 * column by subtracting the corner of the box. Encoding picks JPEG or PNG by the path and returns
 * the bytes without writing a file.
 */
#include "svg/Image.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kJpegQuality = 92;

uint32_t alphaOf(uint32_t pixel)
{
    return pixel >> 24;
}

// Alpha is dropped and the colours are written as stored, that is, premultiplied.
std::string encodeJpeg(const std::vector<uint32_t>& pixels, int width, int height)
{
    std::vector<uint8_t> rgb;
    for (const uint32_t pixel : pixels)
        for (const int shift : {16, 8, 0})
            rgb.push_back(pixel >> shift);
    std::string bytes;
    const auto append = [](auto* text, auto* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &bytes, width, height, 3, rgb.data(), kJpegQuality);
    return bytes;
}

} // namespace

// The sizes must be set before the pixels, which are allocated from them and start at zero, hence
// transparent.
Image::Image(const Box& box)
    : m_box(box), m_width(std::lround(box.width)), m_height(std::lround(box.height)),
      m_pixels(static_cast<size_t>(m_width) * m_height)
{}

Box Image::ink() const
{
    Box ink;
    for (int y = 0; y < m_height; ++y) {
        const uint32_t* row = m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_width;
        int left = 0;
        int right = m_width;
        while (left < right && alphaOf(row[left]) == 0)
            ++left;
        while (left < right && alphaOf(row[right - 1]) == 0)
            --right;
        // A fully transparent row ends with left equal to right, so its box has no width and does
        // not widen the result.
        ink = ink.united({m_box.x + left, m_box.y + y, static_cast<double>(right - left), 1});
    }
    // If no row has ink, the union is still an empty box with a position; callers get the plain
    // one instead.
    return ink.empty() ? Box{} : ink;
}

Image Image::on(const Box& canvas) const
{
    Image result(canvas);
    result.paste(*this, {m_box.x, m_box.y});
    return result;
}

// Replaces pixels, alpha included, and does not blend. The loop bounds cut off whatever falls
// outside this image.
void Image::paste(const Image& image, Point corner)
{
    const int dx = std::lround(corner.x - m_box.x);
    const int dy = std::lround(corner.y - m_box.y);
    for (int y = std::max(0, dy); y < std::min(m_height, dy + image.m_height); ++y)
        for (int x = std::max(0, dx); x < std::min(m_width, dx + image.m_width); ++x)
            m_pixels[y * m_width + x] = image.m_pixels[(y - dy) * image.m_width + x - dx];
}

void Image::makeOpaque()
{
    for (uint32_t& pixel : m_pixels) {
        uint32_t opaque = 0xff000000;
        // Undoes the premultiplication: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. The
        // lower bound of 1 avoids a division by zero for transparent pixels, and the upper one
        // keeps a channel from spilling into its neighbour.
        for (const int shift : {16, 8, 0})
            opaque |= std::min(255u, (pixel >> shift & 0xff) * 255 / std::max(1u, alphaOf(pixel))) << shift;
        pixel = opaque;
    }
}

// The surface borrows the pixel vector, so assigning to the image while a surface is in use would
// pull the memory from under it.
Image::Surface Image::surface()
{
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_pixels.data()), CAIRO_FORMAT_ARGB32,
                                                m_width, m_height, m_width * sizeof(uint32_t)),
            cairo_surface_destroy};
}

std::string Image::encodeFor(const std::string& path)
{
    if (path.ends_with(".jpg"))
        return encodeJpeg(m_pixels, m_width, m_height);
    std::string bytes;
    const auto append = [](auto* text, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(text)->append(data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface().get(), append, &bytes);
    return bytes;
}

} // namespace bake
