/*
 * Renders a string with SDL_ttf and lays it into an image the size of its style's box. Sizes in
 * units are first turned into pixels; the shared font then draws the wrapped lines, and these are
 * copied into the box behind margins that align them. A font that did not open or a rendering that
 * fails gives an empty image.
 */
#include "engine/render/Text.h"

#include "engine/memory/Shared.h"
#include "engine/render/SdlSurface.h"
#include "engine/storage/Files.h"
#include "engine/system/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kFontFile = "fonts/Quicksand-Bold.ttf";
constexpr int kLargestFont = 1024;

class Font {
public:
    Font() : m_bytes(files::read(kFontFile).value_or(""))
    {
        TTF_Init();
        if (m_bytes.empty())
            return;
        // The open font goes on reading from `m_bytes`, which therefore has to stay unchanged and
        // outlive it. SDL_ttf closes the stream itself.
        m_font = TTF_OpenFontRW(SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size())), SDL_TRUE, 1);
        if (!m_font)
            log::error("{}: not a usable font: {}", kFontFile, SDL_GetError());
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    ~Font()
    {
        if (m_font)
            TTF_CloseFont(m_font);
        TTF_Quit();
    }

    std::optional<Image> draw(const std::string& text, int size, int wrapWidth, TextAlign align)
    {
        if (!m_font || TTF_SetFontSize(m_font, size) != 0)
            return std::nullopt;
        TTF_SetFontWrappedAlign(m_font, static_cast<int>(align));
        return toImage(
            SdlSurface(TTF_RenderUTF8_Blended_Wrapped(m_font, text.c_str(), {255, 255, 255, 255}, wrapWidth)));
    }

private:
    std::string m_bytes;
    TTF_Font* m_font = nullptr;
};

int toPixels(float units, float density, int most)
{
    // The cap is applied as a float, before the cast, so a huge size cannot overflow the int.
    return units > 0.f ? static_cast<int>(std::min(std::round(units * density), static_cast<float>(most))) : 0;
}

// The side of the box, or else of the text rounded up to whole units.
int sideOf(float box, int text, float density)
{
    // At density 2, a text 101 pixels wide is 50.5 units, so 51, and gets 102 pixels.
    return toPixels(box > 0.f ? box : std::ceil(text / density), density, Image::kMaxSide);
}

// Both alignments count 0, 1, 2: none, half or all of the spare room goes before the text.
template <class Align>
int margin(int spare, Align align)
{
    // With 30 spare pixels the margin is 0, 15 or 30. A text larger than its box has none, so it
    // is cut at the right and bottom.
    return std::max(spare, 0) * std::clamp(static_cast<int>(align), 0, 2) / 2;
}

} // namespace

Image drawText(std::string_view text, const TextStyle& style, float density)
{
    if (text.empty())
        return {};
    const int size = std::max(toPixels(style.fontSize, density, kLargestFont), 1);
    const int wrapWidth = toPixels(style.box.width, density, Image::kMaxSide);
    const std::optional<Image> lines = shared<Font>().draw(std::string(text), size, wrapWidth, style.align);
    if (!lines)
        return {};

    Image box(sideOf(style.box.width, lines->width(), density), sideOf(style.box.height, lines->height(), density));
    const int left = margin(box.width() - lines->width(), style.align);
    const int top = margin(box.height() - lines->height(), style.verticalAlign);
    for (int y = 0; y < std::min(lines->height(), box.height()); ++y) {
        for (int x = 0; x < std::min(lines->width(), box.width()); ++x)
            box.at(left + x, top + y) = lines->at(x, y);
    }
    return box;
}

} // namespace engine
