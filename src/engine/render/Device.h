#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <span>
#include <string>
#include <vector>

// The renderer's inside: Renderer.cpp decides what to draw, Damage.cpp where a frame changed and StillPicture.cpp
// what of it stands still; Device.cpp tells GL.
namespace engine {

constexpr unsigned kPositionAttribute = 0;
constexpr unsigned kColorAttribute = 1;
constexpr unsigned kTexCoordAttribute = 2;
constexpr int kMaskUnit = 1;
constexpr const char* kViewUniform = "u_view";

/// Whole pixels from the bottom left of a surface.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool intersects(const PixelBox& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    PixelBox overlap(const PixelBox& other) const;
};

/// The window or a target, and the clipping that is in force on it.
struct Renderer::Surface {
    /// A stencil value counts the masks that contain its pixel.
    enum class Pass { Color, AddMask, RemoveMask };

    Ref<RenderTarget> target; ///< Null for the window.
    Rect pixels;              ///< Its place in the framebuffer.
    Rect view;                ///< The part of the world that it shows.
    std::optional<Rect> scissor;
    Pass pass = Pass::Color;
    int maskDepth = 0;
    float alphaThreshold = 1.f;

    float scale() const { return pixels.width / view.width; }
    /// All of it, in whole pixels.
    PixelBox wholeBox() const { return {0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)}; }
};

/// Quads of one material that wait for their draw call.
struct Renderer::Batch {
    static constexpr std::size_t kMaxQuads = 4096;

    std::vector<Quad> quads;
    Material material;
    Ref<Texture> keptTexture;
    Ref<Shader> keptShader;
    /// The shader's uniforms and mask as they were when the quads came, for a batch that is drawn later.
    std::vector<std::pair<std::string, std::vector<float>>> uniforms;
    Ref<Texture> mask;
    float filledPixels = 0.f;
    float screenArea = 0.f; ///< Like `textureArea`, in pixels and with what is off the surface.
    float textureArea = 0.f;
    bool opaque = true;     ///< Nothing shows through any quad.
    bool pixelExact = true; ///< Every texture pixel falls on one screen pixel.
    bool untinted = true;   ///< Every corner is opaque white, so the texture is drawn as it is.
};

/// Keeps no record of GL's state, so there is none to lose with the context.
class Renderer::Device {
public:
    Device();

    std::function<void()> provideContext;

    void bind(const Surface& surface);
    /// With `clips`, only within them.
    void clearColor(const Surface& surface, Color4 color, std::span<const PixelBox> clips = {});
    void clearStencil(const Surface& surface);
    /// Returns the draw calls made. With `clips`, draws within each of them the quads whose `boxes` meet it.
    int draw(const Surface& surface, const Batch& batch, std::span<const PixelBox> clips = {},
             std::span<const PixelBox> boxes = {});
    Image read(const Surface& surface);
    /// Makes `texture` a copy of what the surface shows now.
    void copy(const Surface& surface, Texture& texture);
    /// Whether the batch replaces what is below it, rather than blending with it.
    static bool replaces(const Batch& batch);
    static Texture::Filter filterFor(const Batch& batch);
    /// The surface's scissor as GL gets it, in pixels of the surface.
    static std::optional<PixelBox> scissorOf(const Surface& surface);

private:
    Shader& shaderFor(const Surface& surface, const Batch& batch);
    static void applyClipping(const Surface& surface, const std::optional<PixelBox>& clip);

    Ref<Shader> m_plain;
    Ref<Shader> m_textured;
    Ref<Shader> m_untinted;
    Ref<Shader> m_alphaTested;
    Ref<Texture> m_white;
    std::vector<std::uint16_t> m_indices;
    std::vector<Quad> m_clipped;
};

} // namespace engine
