#pragma once

#include "engine/render/Device.h"

#include <cstdint>
#include <vector>

// What a frame did on the window, kept until the next frame has been drawn: to tell what changed (Damage.h), to draw
// parts of it again, and to know what stood still (StillPicture.h).
namespace engine {

/// One thing a frame did on the window.
struct Renderer::Step {
    enum class Kind : std::uint8_t { Draw, ClearColor, ClearStencil };

    Kind kind = Kind::Draw;
    Surface surface; ///< Its clipping and pass.
    Batch batch;
    Color4 color;
    std::uint64_t textureSerial = 0;
    std::uint64_t maskSerial = 0;
    Texture::Filter filter = Texture::Filter::Linear;
    bool replaces = false;
    std::uint64_t hash = 0;      ///< Of all but the quads.
    std::vector<PixelBox> boxes; ///< What each quad may touch, in pixels of the surface.

    /// Whether the two draw alike but for their quads.
    bool looksLike(const Step& other) const
    {
        return kind == other.kind && hash == other.hash && color == other.color &&
               textureSerial == other.textureSerial && maskSerial == other.maskSerial && filter == other.filter &&
               replaces == other.replaces && surface.scissor == other.surface.scissor &&
               surface.pass == other.surface.pass && surface.maskDepth == other.surface.maskDepth &&
               surface.alphaThreshold == other.surface.alphaThreshold &&
               batch.material.texture == other.batch.material.texture &&
               batch.material.blend == other.batch.material.blend &&
               batch.material.equation == other.batch.material.equation &&
               batch.material.shader == other.batch.material.shader && batch.uniforms == other.batch.uniforms;
    }

    /// Its marks in the frame: one a quad, or one for a step that draws none.
    std::size_t marks() const { return kind == Kind::Draw ? batch.quads.size() : 1; }
};

/// The steps of a frame on the window, in order.
struct Renderer::Frame {
    /// One quad of a step, or the step itself when it draws none.
    struct Mark {
        std::uint64_t hash = 0;
        std::uint32_t step = 0;
        std::uint32_t quad = 0;
    };

    std::vector<Step> steps;
    std::vector<Mark> marks;
    Rect pixels;
    Rect view;
    bool valid = false;
};

} // namespace engine
