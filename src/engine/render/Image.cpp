/*
 * Decodes PNG and JPEG files into premultiplied RGBA pixels and encodes them back. Loading runs
 * from file bytes through an SDL surface to `toImage`, which brings it to the one pixel format
 * that images keep. Saving encodes into memory first and touches the file only once that has
 * worked. Failures come back as empty values, and the public functions decide whether to log them.
 */
#include "engine/render/Image.h"

#include "engine/render/SdlSurface.h"
#include "engine/storage/Files.h"
#include "engine/system/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kBytesPerPixel = sizeof(Color4);
constexpr std::size_t kRoomForHeaders = 4096;

SdlSurface decode(const std::string& bytes)
{
    Image::prepareDecoders();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source)
        return nullptr;
    // What is not a JPEG goes to the PNG loader, which fails on anything else. Neither loader
    // closes the source.
    SdlSurface surface(IMG_isJPG(source) ? IMG_LoadJPG_RW(source) : IMG_LoadPNG_RW(source));
    SDL_RWclose(source);
    return surface;
}

// Into memory, because the encoders do not report a failed write. Empty on failure.
std::string encode(Image image, bool asJpeg, bool withAlpha)
{
    Image::prepareDecoders();
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), image.width(), image.height(), 32,
                                                          image.width() * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    // Dropping alpha leaves the premultiplied colours as they are, so a half transparent white is
    // saved as mid grey.
    if (surface && (asJpeg || !withAlpha))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!surface || image.empty())
        return {};

    // The buffer cannot grow while the encoder writes. A 10 by 10 picture has 400 bytes of pixels
    // and gets 2 * 400 + 4096 = 4896.
    std::string bytes(2 * image.pixels().size_bytes() + kRoomForHeaders, '\0');
    SDL_RWops* sink = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int status =
        asJpeg ? IMG_SaveJPG_RW(surface.get(), sink, 0, kJpegQuality) : IMG_SavePNG_RW(surface.get(), sink, 0);
    bytes.resize(status == 0 ? SDL_RWtell(sink) : 0);
    SDL_RWclose(sink);
    return bytes;
}

std::uint8_t scaled(std::uint8_t channel, std::uint8_t alpha)
{
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. The result never
    // exceeds alpha.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

Color4 premultipliedPixel(Color4 pixel)
{
    if (pixel.a == 0)
        return {0, 0, 0, 0};
    if (pixel.a == 255)
        return pixel;
    return {scaled(pixel.r, pixel.a), scaled(pixel.g, pixel.a), scaled(pixel.b, pixel.a), pixel.a};
}

/// The pixels of a surface that holds them as an image does, one row after another.
std::optional<std::span<const Color4>> pixelsAsStored(SDL_Surface& surface)
{
    // A pitch wider than the row would put padding between rows, and a span over all pixels would
    // take that for picture.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || surface.pitch != surface.w * kBytesPerPixel ||
        SDL_MUSTLOCK(&surface))
        return std::nullopt;
    return std::span(static_cast<const Color4*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h);
}

} // namespace

std::optional<Image> toImage(SdlSurface surface)
{
    if (!surface)
        return std::nullopt;
    // The reason is left with SDL, because `load` logs whatever SDL_GetError returns.
    if (surface->w > Image::kMaxSide || surface->h > Image::kMaxSide) {
        SDL_SetError("it is too large");
        return std::nullopt;
    }
    // Transparency held in a palette or a colour key is lost to SDL_ConvertPixels, which is given
    // just the format, so such surfaces become RGBA first.
    if (surface->format->palette || SDL_HasColorKey(surface.get()))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    // Most pictures are decoded as the image keeps them: copied once, without clearing the image first.
    if (const std::optional<std::span<const Color4>> pixels = pixelsAsStored(*surface))
        return Image::premultiplied(surface->w, surface->h, *pixels);

    Image image(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels().data(), surface->w * kBytesPerPixel) != 0)
        return std::nullopt;
    // A format without alpha converts to opaque pixels, which premultiplying would not change.
    if (surface->format->Amask)
        image.premultiply();
    return image;
}

Image::Image(int width, int height, Color4 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill)
{}

// Surplus pixels are ignored and lacking ones become transparent: three pixels for a 2 by 2
// picture leave the fourth clear. Negative sides count as zero.
Image Image::premultiplied(int width, int height, std::span<const Color4> straight)
{
    Image image;
    image.m_width = std::max(width, 0);
    image.m_height = std::max(height, 0);
    const std::size_t count = std::min(straight.size(), static_cast<std::size_t>(image.m_width) * image.m_height);
    image.m_pixels.reserve(static_cast<std::size_t>(image.m_width) * image.m_height);
    std::ranges::transform(straight.first(count), std::back_inserter(image.m_pixels), premultipliedPixel);
    image.m_pixels.resize(static_cast<std::size_t>(image.m_width) * image.m_height, {0, 0, 0, 0});
    return image;
}

void Image::prepareDecoders()
{
    // SDL finds out what the processor can do on first use, setting a bit at a time without a lock, and picks its
    // sound and pixel converters by it for good. Two threads doing that at once can lose a bit, and then the process
    // has no sound converters at all.
    [[maybe_unused]] static const bool prepared = (SDL_HasSSE2(), IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
}

std::optional<Image> Image::load(std::string_view path)
{
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes)
        return std::nullopt;
    std::optional<Image> image = toImage(decode(*bytes));
    if (!image)
        log::error("{}: not a usable picture: {}", path, SDL_GetError());
    return image;
}

std::optional<Image> Image::tryLoad(std::string_view path)
{
    const std::optional<std::string> bytes = files::readQuietly(path);
    return bytes ? toImage(decode(*bytes)) : std::nullopt;
}

bool Image::save(const std::string& path, bool withAlpha) const
{
    // The match is by exact case, so a path ending in ".JPG" is written as PNG.
    const std::string bytes = encode(*this, path.ends_with(".jpg") || path.ends_with(".jpeg"), withAlpha);
    if (!bytes.empty()) {
        std::ofstream file(path, std::ios::binary);
        // Without the flush, a write that fails on a full disk could go unnoticed until the file
        // closes.
        if (file << bytes << std::flush)
            return true;
    }
    log::error("{}: cannot write the picture", path);
    return false;
}

void Image::flipRows()
{
    // The rows are swapped in pairs from the outside in. Of five rows, 0 swaps with 4 and 1 with
    // 3, and row 2 stays.
    const auto row = [this](int y) { return pixels().subspan(static_cast<std::size_t>(y) * m_width, m_width); };
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(row(top), row(bottom));
}

void Image::premultiply()
{
    std::ranges::transform(m_pixels, m_pixels.begin(), premultipliedPixel);
}

void Image::unpremultiply()
{
    for (Color4& pixel : m_pixels) {
        if (pixel.a == 0)
            continue;
        // Needs colours no greater than alpha, or the quotient passes 255. A channel of 50 at
        // alpha 100 gives 127.5, cut to 127.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(static_cast<int>(*channel / (pixel.a / 255.f)));
    }
}

} // namespace engine
