#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Text set in a bitmap font (a text ".fnt" file of one page), anchored at its centre. Characters that the font lacks
/// are left out.
class BitmapLabel : public Node {
public:
    /// Empty, and without a font.
    static BitmapLabel* create();

    /// A missing or malformed file logs one error, returns false and changes nothing.
    bool setFontFile(std::string_view path);

    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }

protected:
    void draw(Renderer& renderer, const Affine& world) override;

private:
    struct Glyph {
        Rect rect;
        Vec2 offset;
        float advance = 0.f;
    };
    struct PlacedGlyph {
        Rect rect;
        Vec2 topLeft; ///< Measured downward from the top left of the text.
    };

    void layOut();

    std::string m_text;
    Ref<Texture> m_page;
    std::map<char32_t, Glyph> m_glyphs;
    std::vector<PlacedGlyph> m_placed;
    float m_lineHeight = 0.f;
    float m_textHeight = 0.f;
};

} // namespace engine
