/*
 * Shows text by way of a texture that holds the finished picture of it. The setters for text,
 * size, box and alignment all go through change, which redraws that picture at once; draw only
 * places and tints it. Colour, opacity and flips therefore cost no new texture.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Pixels to a unit: text stays sharp in a large window and while it pulses.
constexpr float kDensity = 2.f;

} // namespace

Label* Label::create(std::string_view text, std::string_view fontName, float fontSize)
{
    auto* label = autoreleased<Label>();
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    label->setText(text);
    return label;
}

Label::Label()
{
    setAnchorPoint({0.5f, 0.5f});
}

Label::~Label() = default;

// The field must be m_text or a part of m_style, since the new picture is made from these. When
// the picture comes out empty there is no texture, and the content size falls back to the box.
template <class Field, class Value>
void Label::change(Field& field, const Value& value)
{
    if (field == value)
        return;
    field = value;
    Image image = drawText(m_text, m_style, kDensity);
    m_texture = image.empty() ? nullptr : make<Texture>(std::move(image));
    setContentSize(m_texture ? m_texture->size() * (1.f / kDensity) : m_style.box);
}

void Label::setText(std::string_view text)
{
    change(m_text, text);
}

void Label::setFontSize(float size)
{
    change(m_style.fontSize, size);
}

void Label::setBox(Size box)
{
    change(m_style.box, box);
}

void Label::setAlign(TextAlign align)
{
    change(m_style.align, align);
}

void Label::setVerticalAlign(VerticalAlign align)
{
    change(m_style.verticalAlign, align);
}

void Label::draw(Renderer& renderer, const Affine& world)
{
    if (!m_texture)
        return;
    const Size size = m_texture->size() * (1.f / kDensity);
    // Turns texture pixels, counted from the top, into node units, counted from the bottom. For a
    // texture of 80 by 40 pixels, the pixel (0, 0) lands on (0, 20) and (80, 40) on (40, 0); with
    // flipX they land on (40, 20) and (0, 0).
    const Affine toNode{.a = (m_flipX ? -1.f : 1.f) / kDensity,
                        .d = (m_flipY ? 1.f : -1.f) / kDensity,
                        .tx = m_flipX ? size.width : 0.f,
                        .ty = m_flipY ? 0.f : size.height};
    renderer.drawRegion(Rect::from({}, m_texture->size()), world * toNode, premultiplied(getColor(), getOpacity()),
                        {m_texture});
}

} // namespace engine
