#pragma once

#include "engine/render/Shader.h"
#include "framework/effects/ZQSpriteBlendEquation.h"

#include <string>

/// A sprite whose picture is combined with a mask by a fragment program that a subclass chooses. Make one with
/// `engine::make` and initialise it as any sprite.
class ZQSpriteShader : public ZQEquationSprite<ZQSpriteShader> {
public:
    using Sprite::initWithTexture;
    /// Also builds the program.
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated = false) override;

    /// The sprite keeps the mask alive. It is stretched over the sprite's whole texture; without one the mask is white.
    void setMaskTexture(engine::Texture* mask) { m_mask = mask; }

protected:
    /// The source of the fragment program.
    virtual std::string getShader_frag() const = 0;
    /// Sets the subclass's own uniforms before each draw.
    virtual void onDrawBindParameters(engine::Shader& /*shader*/) {}
    virtual void onInitShaderEnded() {}

    /// The asset "shader/NAME.glsl", after the declarations and colour conversions that all of them share.
    static std::string loadSource(std::string_view name);

    engine::Material material() override;

private:
    engine::Ref<engine::Shader> m_shader;
    engine::Ref<engine::Texture> m_mask;
};

/// Darkens by the mask, and takes its transparency too.
class ZQSpriteShaderMultiply : public ZQSpriteShader {
    std::string getShader_frag() const override { return loadSource("zqshader_sprite_multiply_frag"); }
};

/// Lightens by the mask.
class ZQSpriteShaderScreen : public ZQSpriteShader {
    std::string getShader_frag() const override { return loadSource("zqshader_sprite_screen_frag"); }
};

/// Darkens the picture's dark parts by the mask and lightens its light ones.
class ZQSpriteShaderOverlay : public ZQSpriteShader {
    std::string getShader_frag() const override { return loadSource("zqshader_sprite_overlay_frag"); }
};

/// Takes the mask's hue.
class ZQSpriteShaderHue : public ZQSpriteShader {
    std::string getShader_frag() const override { return loadSource("zqshader_sprite_hue_frag"); }
};

/// Takes the mask's saturation.
class ZQSpriteShaderSaturation : public ZQSpriteShader {
    std::string getShader_frag() const override { return loadSource("zqshader_sprite_saturation_frag"); }
};

/// Takes the mask's hue and saturation.
class ZQSpriteShaderColor : public ZQSpriteShader {
    std::string getShader_frag() const override { return loadSource("zqshader_sprite_color_frag"); }
};

/// Takes the mask's lightness.
class ZQSpriteShaderLuminosity : public ZQSpriteShader {
    std::string getShader_frag() const override { return loadSource("zqshader_sprite_luminosity_frag"); }
};

/// Takes the hue of one colour, white at first, and scales its saturation and lightness by that colour's. It uses no
/// mask texture.
class ZQSpriteShaderColorHSL : public ZQSpriteShader {
public:
    void setMaskColor(engine::Color3 color) { m_maskColor = color; }
    void setSaturationScale(float scale) { m_saturationScale = scale; }
    void setLuminosityScale(float scale) { m_luminosityScale = scale; }

private:
    std::string getShader_frag() const override { return loadSource("zqshader_sprite_color_hsl_frag"); }
    void onDrawBindParameters(engine::Shader& shader) override;

    engine::Color3 m_maskColor;
    float m_saturationScale = 1.f;
    float m_luminosityScale = 1.f;
};
