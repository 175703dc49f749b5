#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

/// A sprite with a choice of blend equation. `Self` is the class that derives from it.
template <class Self>
class ZQEquationSprite : public engine::Sprite {
public:
    /// The sprite plus what is below, which is the default.
    Self* setGL_FUNC_ADD() { return choose(engine::BlendEquation::Add); }
    /// The sprite minus what is below.
    Self* setGL_FUNC_SUBTRACT() { return choose(engine::BlendEquation::Subtract); }
    /// What is below minus the sprite.
    Self* setGL_FUNC_REVERSE_SUBTRACT() { return choose(engine::BlendEquation::ReverseSubtract); }

protected:
    engine::Material material() override { return {getTexture(), getBlendFunc(), m_equation}; }

private:
    Self* choose(engine::BlendEquation equation)
    {
        m_equation = equation;
        return static_cast<Self*>(this);
    }

    engine::BlendEquation m_equation = engine::BlendEquation::Add;
};

class ZQSpriteBlendEquation : public ZQEquationSprite<ZQSpriteBlendEquation> {
public:
    /// Null when the picture is missing.
    static ZQSpriteBlendEquation* create(std::string_view file)
    {
        auto* sprite = engine::autoreleased<ZQSpriteBlendEquation>();
        return sprite->initWithFile(file) ? sprite : nullptr;
    }
};
