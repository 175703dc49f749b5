#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

class Texture;

/// Text in the node's colour, anchored at its centre. Its content size follows the text, or is the box when one is set.
/// Setting what is already set costs nothing.
class Label : public Node {
public:
    static Label* create(std::string_view text = {}, std::string_view fontName = {}, float fontSize = 20.f);

    Label();
    ~Label() override;

    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }

    /// Every name stands for the game's one font.
    void setFontName(std::string_view name) { m_fontName = name; }
    const std::string& getFontName() const { return m_fontName; }

    void setFontSize(float size);

    /// Lines wrap at the box's width and are cut at its height; a side of 0 fits the text.
    void setBox(Size box);
    void setAlign(TextAlign align);
    void setVerticalAlign(VerticalAlign align);

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

protected:
    void draw(Renderer& renderer, const Affine& world) override;

private:
    template <class Field, class Value>
    void change(Field& field, const Value& value);

    std::string m_text;
    std::string m_fontName;
    TextStyle m_style;
    Ref<Texture> m_texture;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
