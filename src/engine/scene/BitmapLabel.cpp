/*
 * Reads a text bitmap font and draws strings as regions of its page texture. Setting the font or
 * the text lays the glyphs out anew, with positions measured downward from the text's top left;
 * drawing then only turns these into the node's upward axis. Font and text may be set in either
 * order, as a label without glyphs places nothing.
 */
#include "engine/scene/BitmapLabel.h"

#include "engine/memory/Shared.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/system/Log.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <filesystem>
#include <sstream>

namespace engine {
namespace {

// A line of a font file reads: char id=65 x=2 y=2 ...
std::string_view field(std::string_view line, std::string_view key)
{
    // The space before the key keeps a short one from matching the end of a longer one. The 2
    // added below skips that space and the equals sign.
    const std::size_t at = line.find(" " + std::string(key) + "=");
    if (at == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(at + key.size() + 2);
    // A quoted value may contain spaces, so it runs to the closing quote.
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
}

// Reads whole numbers, negative ones included; a missing or unreadable field counts as 0.
template <class Number = float>
Number number(std::string_view line, std::string_view key)
{
    const std::string_view text = field(line, key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<Number>(value);
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (const unsigned char byte : text) {
        // The leading ones tell a byte's role: none for ASCII, one for a continuation, more for
        // the start of a sequence. For C3 A9, C3 has two and leaves 3; A9 then makes 3 * 64 + 41 =
        // 233, which is é.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << 6 | (byte & 0x3F);
        else
            characters.push_back(byte & (0x7F >> leadingOnes));
    }
    return characters;
}

} // namespace

BitmapLabel* BitmapLabel::create()
{
    auto* label = autoreleased<BitmapLabel>();
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

bool BitmapLabel::setFontFile(std::string_view path)
{
    const std::optional<std::string> text = files::read(path);
    if (!text)
        return false;

    // Everything is gathered in locals and moved into the label after the last check, so a failure
    // leaves the old font working.
    std::map<char32_t, Glyph> glyphs;
    std::string picture;
    float lineHeight = 0.f;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common "))
            lineHeight = number(line, "lineHeight");
        else if (line.starts_with("page "))
            picture = field(line, "file");
        else if (line.starts_with("char "))
            glyphs[number<char32_t>(line, "id")] = {
                {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
                {number(line, "xoffset"), number(line, "yoffset")},
                number(line, "xadvance")};
    }
    if (picture.empty() || glyphs.empty()) {
        log::error("{}: a bitmap font needs a page and characters", path);
        return false;
    }
    // The page's name is relative to the font file's folder.
    Texture* page = shared<TextureCache>().load(std::filesystem::path(path).replace_filename(picture).string());
    if (!page)
        return false;

    m_page = page;
    m_glyphs = std::move(glyphs);
    m_lineHeight = lineHeight;
    layOut();
    return true;
}

void BitmapLabel::setText(std::string_view text)
{
    m_text = text;
    layOut();
}

// Must run after any change of text, glyphs or line height. With advances of 10 and 12, a line
// break, an advance of 8 and a line height of 30, the content is 22 wide and 60 high. A character
// without a glyph does not move the pen.
void BitmapLabel::layOut()
{
    m_placed.clear();
    Vec2 pen;
    float width = 0.f;
    for (const char32_t character : decodeUtf8(m_text)) {
        if (character == U'\n') {
            pen = {0.f, pen.y + m_lineHeight};
        } else if (const auto glyph = m_glyphs.find(character); glyph != m_glyphs.end()) {
            m_placed.push_back({glyph->second.rect, pen + glyph->second.offset});
            pen.x += glyph->second.advance;
            width = std::max(width, pen.x);
        }
    }
    m_textHeight = m_text.empty() ? 0.f : pen.y + m_lineHeight;
    setContentSize({width, m_textHeight});
}

void BitmapLabel::draw(Renderer& renderer, const Affine& world)
{
    for (const auto& [rect, topLeft] : m_placed) {
        // Maps sheet pixels to the node, flipping y. For a rect at (40, 8) placed at (10, 0) in a
        // text 30 high, the corner (40, 8) lands on (10, 30), the top edge.
        const Affine toNode{.d = -1.f, .tx = topLeft.x - rect.x, .ty = m_textHeight - topLeft.y + rect.y};
        renderer.drawRegion(rect, world * toNode, premultiplied(getColor(), getOpacity()), {m_page});
    }
}

} // namespace engine
