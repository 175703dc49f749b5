/*
 * Builds the sprite's fragment program once its texture is set, and hands it over with the mask
 * and uniforms whenever the material is asked for.
 */
#include "framework/effects/ZQSpriteShader.h"

#include "engine/storage/Files.h"

using namespace engine;

bool ZQSpriteShader::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!Sprite::initWithTexture(texture, rect, rotated))
        return false;
    m_shader = make<Shader>(getShader_frag());
    onInitShaderEnded();
    return true;
}

std::string ZQSpriteShader::loadSource(std::string_view name)
{
    // The shared declarations have to precede the code that uses them. A file that can't be read
    // adds nothing.
    return files::read("shader/common.glsl").value_or("") +
           files::read("shader/" + std::string(name) + ".glsl").value_or("");
}

Material ZQSpriteShader::material()
{
    Material material = ZQEquationSprite::material();
    // Until initWithTexture has succeeded there is no program, and the sprite keeps its plain
    // material.
    if (m_shader) {
        m_shader->setMask(m_mask);
        onDrawBindParameters(*m_shader);
        material.shader = m_shader;
    }
    return material;
}

void ZQSpriteShaderColorHSL::onDrawBindParameters(Shader& shader)
{
    shader.setUniform("s_scale", {m_saturationScale});
    shader.setUniform("l_scale", {m_luminosityScale});
    // Channels go from 0-255 to 0-1, so 51 becomes 0.2.
    shader.setUniform("c_mask", {m_maskColor.r / 255.f, m_maskColor.g / 255.f, m_maskColor.b / 255.f});
}
