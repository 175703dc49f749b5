/*
 * Carries out prepared batches, clears, reads and copies through OpenGL ES 2. Each operation first
 * calls `bind`, which selects the framebuffer and viewport of the surface; `draw` then picks the
 * shader, binds the textures, sets blending and clipping, and issues one call, or one for each
 * clip that has something to show. GL keeps its state between calls, so `draw` sets scissor,
 * colour mask and stencil anew through `applyClipping`, and the clears lift scissor and colour
 * mask first. Clips count from the corner of the surface, whose own origin is added just before GL
 * gets them.
 */
#include "engine/render/Device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr const char* kPlainSource = R"(
varying vec4 v_fragmentColor;
void main() { gl_FragColor = v_fragmentColor; })";

constexpr const char* kTexturedSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor; })";

// The same pixels as the textured shader's under opaque white, without a colour to carry to each of them, which a
// software rasteriser pays for in every pixel.
constexpr const char* kUntintedSource = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

// Discarded pixels leave the stencil alone, so a mask takes the shape of the picture and not of
// its quad.
constexpr const char* kAlphaTestedSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_threshold;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
    if (gl_FragColor.a <= u_threshold)
        discard;
})";

// In the order of the enumerations.
constexpr std::array<GLenum, 10> kFactors{GL_ZERO,      GL_ONE,
                                          GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                          GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                          GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                          GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
constexpr std::array<GLenum, 3> kEquations{GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT};
constexpr std::array<GLenum, 3> kStencilOperations{GL_KEEP, GL_INCR, GL_DECR};

// A software rasteriser compiles each new combination of states, which only a large batch repays.
constexpr float kLargeBatch = 128.f * 128.f;
// Texture pixels to a screen pixel beyond which linear filtering skips some, and fine lines sparkle.
constexpr float kShrunken = 5.f;

template <std::size_t N, class Enum>
GLenum toGl(const std::array<GLenum, N>& table, Enum value)
{
    return table[static_cast<std::size_t>(value)];
}

int whole(float pixels)
{
    // A cast of a float outside the range of int is undefined, hence the limit. NaN comes out as
    // -1000000, and fractions are cut towards zero.
    constexpr float kFarOff = 1e6f;
    return static_cast<int>(std::fmin(std::fmax(pixels, -kFarOff), kFarOff));
}

void setEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

void applyBlending(const Material& material, bool replaces)
{
    setEnabled(GL_BLEND, !replaces);
    glBlendFunc(toGl(kFactors, material.blend.source), toGl(kFactors, material.blend.destination));
    glBlendEquation(toGl(kEquations, material.equation));
}

void pointAt(const Vertex& first)
{
    // These are addresses in client memory: no array buffer may be bound, and the quads must stay
    // where they are until the draw call is made.
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    for (const GLuint attribute : {kPositionAttribute, kColorAttribute, kTexCoordAttribute})
        glEnableVertexAttribArray(attribute);
}

void unlockWholeBuffer()
{
    // `glClear` obeys the scissor and the colour mask that an earlier draw may have left.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void drawQuads(std::span<const Quad> quads, const std::vector<std::uint16_t>& indices)
{
    pointAt(quads.front().front());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads.size()), GL_UNSIGNED_SHORT, indices.data());
}

} // namespace

PixelBox PixelBox::overlap(const PixelBox& other) const
{
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

Renderer::Device::Device()
    : m_plain(make<Shader>(kPlainSource)), m_textured(make<Shader>(kTexturedSource)),
      m_untinted(make<Shader>(kUntintedSource)), m_alphaTested(make<Shader>(kAlphaTestedSource)),
      m_white(make<Texture>(Image(1, 1, Color4::from(kWhite))))
{
    // Two triangles for each quad, quad 1 giving 4 5 6 and 4 6 7. The indices have 16 bits, so
    // `kMaxQuads` may not pass 16384, and no draw may hold more quads than this table serves.
    for (std::size_t quad = 0; quad < Batch::kMaxQuads; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(static_cast<std::uint16_t>(4 * quad + corner));
    }
}

void Renderer::Device::bind(const Surface& surface)
{
    if (provideContext)
        std::exchange(provideContext, nullptr)();
    // The flag is true in just the cases where `applyClipping` turns the stencil test on.
    if (surface.target)
        surface.target->bind(surface.maskDepth > 0 || surface.pass != Surface::Pass::Color);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect& box = surface.pixels;
    glViewport(whole(box.x), whole(box.y), whole(box.width), whole(box.height));
}

void Renderer::Device::clearColor(const Surface& surface, Color4 color, std::span<const PixelBox> clips)
{
    bind(surface);
    unlockWholeBuffer();
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    if (clips.empty())
        return glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& clip : clips) {
        glScissor(whole(surface.pixels.x) + clip.x, whole(surface.pixels.y) + clip.y, clip.width, clip.height);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::Device::clearStencil(const Surface& surface)
{
    bind(surface);
    unlockWholeBuffer();
    glClear(GL_STENCIL_BUFFER_BIT);
}

// Returns the number of draw calls made. With clips, `boxes` must hold one box for each quad, in
// the same order, and the clips must not overlap, or blended pixels would be drawn twice.
int Renderer::Device::draw(const Surface& surface, const Batch& batch, std::span<const PixelBox> clips,
                           std::span<const PixelBox> boxes)
{
    bind(surface);
    const Material& material = batch.material;
    Shader& shader = shaderFor(surface, batch);
    const Rect& view = surface.view;
    // The centre and 2 over the size map the view to -1..1: with a width of 800 the edge lies 400
    // from the centre, and 400 * 2 / 800 = 1.
    shader.setUniform(kViewUniform, {view.center().x, view.center().y, 2.f / view.width, 2.f / view.height});
    if (material.shader && material.shader == batch.keptShader) {
        for (const auto& [name, value] : batch.uniforms)
            shader.setUniform(name, value);
    }
    if (!shader.use())
        return 0;

    if (material.shader) {
        // A batch with a kept shader brings its own mask; otherwise the shader's present one
        // counts. The white texture stands in for a missing one.
        Texture* mask = batch.keptShader ? batch.mask.get() : shader.mask();
        glActiveTexture(GL_TEXTURE0 + kMaskUnit);
        (mask ? *mask : *m_white).bind();
        // Binding acts on the active unit, and the material's texture belongs on unit 0.
        glActiveTexture(GL_TEXTURE0);
    }
    (material.texture ? *material.texture : *m_white).bind(filterFor(batch));
    applyBlending(material, replaces(batch));
    const std::optional<PixelBox> scissor = scissorOf(surface);
    if (clips.empty()) {
        applyClipping(surface, scissor);
        drawQuads(batch.quads, m_indices);
        return 1;
    }

    int calls = 0;
    for (const PixelBox& clip : clips) {
        const PixelBox box = scissor ? scissor->overlap(clip) : clip;
        if (box.isEmpty())
            continue;
        m_clipped.clear();
        for (std::size_t quad = 0; quad < batch.quads.size(); ++quad) {
            if (boxes[quad].intersects(box))
                m_clipped.push_back(batch.quads[quad]);
        }
        if (m_clipped.empty())
            continue;
        applyClipping(surface, box);
        drawQuads(m_clipped, m_indices);
        ++calls;
    }
    return calls;
}

bool Renderer::Device::replaces(const Batch& batch)
{
    const Material& material = batch.material;
    // An opaque source covers what is below, so normal blending can be off with the same result. A
    // batch of 200 by 200 pixels passes the limit of 16384, one of 100 by 100 does not;
    // `kBlendReplace` needs no such size.
    const bool opaque = batch.opaque && batch.filledPixels > kLargeBatch;
    return (material.blend == kBlendReplace || (opaque && material.blend == kBlendNormal)) &&
           material.equation == BlendEquation::Add;
}

Image Renderer::Device::read(const Surface& surface)
{
    bind(surface);
    const Rect& box = surface.pixels;
    Image image(whole(box.width), whole(box.height));
    // GL gives the lowest row first and nothing turns the rows round here, so row 0 of the image
    // is the bottom of the surface.
    glReadPixels(whole(box.x), whole(box.y), image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    return image;
}

void Renderer::Device::copy(const Surface& surface, Texture& texture)
{
    // The copy reads from the bound framebuffer and writes to the bound texture, so both binds
    // come first.
    bind(surface);
    texture.bind(Texture::Filter::Nearest);
    // From here on GL has the only true picture.
    texture.m_image = {};
    // A copy may not have channels that the surface lacks.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const Rect& box = surface.pixels;
    glCopyTexImage2D(GL_TEXTURE_2D, 0, alphaBits > 0 ? GL_RGBA : GL_RGB, whole(box.x), whole(box.y), whole(box.width),
                     whole(box.height), 0);
}

Shader& Renderer::Device::shaderFor(const Surface& surface, const Batch& batch)
{
    const Material& material = batch.material;
    if (surface.pass == Surface::Pass::Color) {
        if (material.shader)
            return *material.shader;
        if (!material.texture)
            return *m_plain;
        return batch.untinted ? *m_untinted : *m_textured;
    }
    // A threshold of 1 means no alpha test. The testing shader would discard everything there,
    // since alpha does not exceed 1.
    if (surface.alphaThreshold >= 1.f)
        return *m_plain;
    m_alphaTested->setUniform("u_threshold", {surface.alphaThreshold});
    return *m_alphaTested;
}

Texture::Filter Renderer::Device::filterFor(const Batch& batch)
{
    // A 100 by 100 texture shown at 40 by 40 has 10000 > 5 * 1600 and takes mipmaps; at 50 by 50
    // it does not.
    if (batch.textureArea > kShrunken * batch.screenArea)
        return Texture::Filter::Mipmapped;
    return batch.pixelExact && batch.filledPixels > kLargeBatch ? Texture::Filter::Nearest : Texture::Filter::Linear;
}

std::optional<PixelBox> Renderer::Device::scissorOf(const Surface& surface)
{
    if (!surface.scissor)
        return std::nullopt;
    // As GL was always given it: where the box starts on the framebuffer, cut to whole pixels, then its size.
    const Rect box = surface.scissor->moved(surface.pixels.origin());
    // Cutting after the move matters: a surface at 10.6 and a scissor at 0.6 give 11 - 10 = 1,
    // where cutting 0.6 alone gives 0.
    const int x = whole(surface.pixels.x);
    const int y = whole(surface.pixels.y);
    return PixelBox{whole(box.x) - x, whole(box.y) - y, std::max(whole(box.width), 0), std::max(whole(box.height), 0)};
}

void Renderer::Device::applyClipping(const Surface& surface, const std::optional<PixelBox>& clip)
{
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (clip)
        glScissor(whole(surface.pixels.x) + clip->x, whole(surface.pixels.y) + clip->y, clip->width, clip->height);

    const bool color = surface.pass == Surface::Pass::Color;
    glColorMask(color, color, color, color);
    setEnabled(GL_STENCIL_TEST, !color || surface.maskDepth > 0);
    // Pixels pass where the stencil equals the depth, that is inside every mask so far. At depth
    // 2, `GL_INCR` makes them 3 and `GL_DECR` makes them 1.
    glStencilFunc(GL_EQUAL, surface.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, toGl(kStencilOperations, surface.pass));
}

} // namespace engine
