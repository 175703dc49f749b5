#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Blend.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Image;
class RenderTarget;
class Shader;
class Texture;
struct Viewport;

struct Vertex {
    Vec2 position; ///< In world space.
    Vec2 texCoord; ///< (0, 0) is the texture's top left, (1, 1) its bottom right.
    Color4 color;  ///< Premultiplied.
};

/// Four corners in order around the edge, either way round.
using Quad = std::array<Vertex, 4>;

/// What a quad is drawn with. The renderer keeps the texture and the shader alive for as long as it needs them.
struct Material {
    Texture* texture = nullptr; ///< Null for plain colour.
    BlendFunc blend = kBlendNormal;
    BlendEquation equation = BlendEquation::Add;
    Shader* shader = nullptr; ///< Null for texture times colour.
};

/// The vertex colour that tints by `color` and fades to `opacity`.
Color4 premultiplied(Color3 color, std::uint8_t opacity);

/// Draws quads into the window or a target; reached as `shared<Renderer>()`. Consecutive quads that share texture and
/// state go to GL in one call, and those that cannot change a pixel not at all. Main thread only.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        float filledPixels = 0.f;
        float unblendedPixels = 0.f; ///< Of the filled ones, those drawn without blending.
    };

    Renderer();
    ~Renderer();

    /// Clears the window to black and maps the design area onto it. The window needs a stencil buffer.
    ///
    /// What a frame draws on the window is kept until the next one, which then draws only where the two differ, and
    /// one that does not differ draws nothing. Where the window keeps its picture when shown, the changed parts are
    /// drawn on it, or the whole frame when they cover most of it; elsewhere every frame is drawn, in part or whole,
    /// into a picture of the surface that lasts from frame to frame, which is then copied to the window.
    void beginFrame(const Viewport& viewport);
    void endFrame();

    /// Whether the window has a new picture to show since the last call: a host presents only then.
    bool takeNewPicture();

    /// Without tracking, each frame is drawn whole on the window, for a host that shows the window after every frame
    /// whatever was drawn. What the tracked frames keep stays as it was, so tracked frames must not follow untracked
    /// ones on the same window.
    void setDamageTracking(bool tracking);

    /// Whether the window still holds its picture after it was shown (as a single-buffered one, or one whose showing
    /// copies the picture). False at first.
    void setWindowKeepsPicture(bool keeps);

    /// For a window whose picture was lost or spoilt: the next frame is drawn whole.
    void drawWholeNextFrame();
    /// Lets go of the textures that the last frame drew with; the next frame is drawn whole.
    void forgetLastFrame();

    /// Call before the picture of `texture` changes: what waits to be drawn with it is drawn first.
    void willChange(Texture& texture);

    void drawQuad(const Quad& quad, const Material& material);

    /// Draws the part `region` of the material's texture, leaving out what is transparent. The region is in pixels from
    /// the texture's top left, and `toWorld` takes such pixels to world space.
    void drawRegion(const Rect& region, const Affine& toWorld, Color4 color, const Material& material);

    /// Sends all drawing to `target`, one unit to one pixel, until the matching `popTarget`. Works inside and outside a
    /// frame; the target starts without scissor or mask.
    void pushTarget(RenderTarget& target);
    void popTarget();

    /// Sets every pixel of the present target.
    void clear(Color4 color);

    /// Limits drawing to a box in pixels from the bottom left of the surface or target. Boxes do not nest.
    void setScissor(const Rect& pixels);
    void clearScissor();

    /// Shows what `drawContent` draws only where `drawMask` draws an alpha above `alphaThreshold`; with a threshold of
    /// 1, wherever it draws at all. Masks nest. `drawMask` may be called twice and must draw the same each time.
    void drawMasked(const std::function<void()>& drawMask, float alphaThreshold,
                    const std::function<void()>& drawContent);

    /// Sends the waiting quads to GL.
    void flush();

    /// The pixels of the present target, or else of the last frame on the window, from the bottom row up.
    Image readPixels();

    /// Call when a new GL context has taken the place of a lost one. Shaders, textures and targets come back by
    /// themselves as they are next used.
    void recoverFromContextLoss();

    /// `provide` is called once, before the first use of GL: for a host that makes its context only on demand.
    void setContextProvider(std::function<void()> provide);

    /// Counted from the start of the last frame.
    const Statistics& statistics() const;

private:
    class Device;
    struct Batch;
    struct Surface;
    struct Step;
    struct Frame;
    class Damage;
    class StillPicture;
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace engine
