/*
 * Collects quads into batches and brings them to the window or to a target through the device. On
 * a tracked frame, what goes to the window is kept as hashed steps. `endFrame` compares them with
 * the last frame's and redraws the damaged boxes or the whole, on the window itself or in a
 * lasting picture that is then copied to it. Anything that needs the pixels sooner, such as
 * reading them or changing a texture that a kept step uses, has the kept steps drawn at once.
 * State that a batch depends on may change only after a flush.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Damage.h"
#include "engine/render/Device.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Steps.h"
#include "engine/render/StillPicture.h"
#include "engine/scene/Viewport.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>

namespace engine {
namespace {

// Below this many pixels a picture is not worth cutting into its pieces.
constexpr float kSmallPicture = 96.f * 96.f;
constexpr Color4 kNothing{0, 0, 0, 0};

// Quads that agree in all four can share a draw call; `add` starts a new batch for the rest.
bool isSame(const Material& a, const Material& b)
{
    return a.texture == b.texture && a.blend == b.blend && a.equation == b.equation && a.shader == b.shader;
}

Rect boxOf(const Quad& quad)
{
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& corner : quad) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Half the cross product of the diagonals, which holds for turned and mirrored quads too. For 4 by
// 3 the diagonals (4, 3) and (-4, 3) give 24 / 2 = 12. `point` chooses between screen and texture
// area.
float areaOf(const Quad& quad, Vec2 Vertex::*point)
{
    return std::abs((quad[2].*point - quad[0].*point).cross(quad[3].*point - quad[1].*point)) / 2.f;
}

// A shader may put out any alpha, so a quad drawn with one is never taken for opaque.
bool isOpaque(const Quad& quad, const Material& material)
{
    return !material.shader && (!material.texture || material.texture->coverage().opaque) &&
           std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; });
}

// Beyond this share of the surface a frame costs less drawn whole on the window than in part and then copied.
constexpr float kMostOfTheSurface = 0.6f;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

// Works on the raw bits, two words at a time, so the number of words must be even. The seed brings
// in what the quad is drawn with.
std::uint64_t hashOf(const Quad& quad, std::uint64_t seed)
{
    std::array<std::uint32_t, sizeof(Quad) / sizeof(std::uint32_t)> words{};
    std::memcpy(words.data(), quad.data(), sizeof(Quad));
    std::uint64_t hash = seed;
    for (std::size_t i = 0; i < words.size(); i += 2)
        hash = mixed(hash, (std::uint64_t{words[i]} << 32) | words[i + 1]);
    return hash;
}

/// A whole pixel, held to a range that far-off quads cannot overflow.
int pixelOf(float place)
{
    // Turning a float beyond the range of int into one is undefined, so 3e9 becomes 1000000. The
    // fmin and fmax pair also turns a NaN into a bound.
    constexpr float kFarOff = 1e6f;
    return static_cast<int>(std::fmin(std::fmax(place, -kFarOff), kFarOff));
}

// The corners go round the region, so 0 and 2 are opposite, as `areaOf` expects. Texture
// coordinates are shares of the texture: x = 32 of 128 becomes 0.25.
Quad quadOf(const Rect& region, Size textureSize, const Affine& toWorld, Color4 color)
{
    const auto corner = [&](float x, float y) {
        return Vertex{toWorld.apply({x, y}), {x / textureSize.width, y / textureSize.height}, color};
    };
    return {corner(region.x, region.y), corner(region.right(), region.y), corner(region.right(), region.top()),
            corner(region.x, region.top())};
}

} // namespace

// Two flags set the path of a draw on the window. Without `recording` it goes straight to the
// device. With it a step is kept, and is drawn now only if `drawingAtOnce` is set as well;
// otherwise `endFrame` decides what to draw.
struct Renderer::State {
    Device device;
    std::vector<Surface> surfaces{1}; ///< The window, then the open targets.
    Batch batch;
    Statistics statistics;

    bool tracking = true;
    bool keepsPicture = false; ///< The window keeps its picture when it is shown.
    bool recording = false;    ///< The frame's steps on the window are kept.
    bool drawingAtOnce = true; ///< They also go to the window as they come.
    bool lastFrameTracked = false;
    bool windowShowsLast = false; ///< The window holds the picture of the last frame.
    bool newPicture = false;
    bool pictureCurrent = false; ///< `picture` holds the last tracked frame.
    Frame frame;
    Frame lastFrame;
    Ref<RenderTarget> picture;
    // Emptied quad vectors that still own their memory. `recycle` puts them here and `keep` takes
    // them for the next batch.
    std::vector<std::vector<Quad>> spareQuads;
    Damage damage; ///< Where the last tracked frame differed from the one before.
    StillPicture still;

    Surface& surface() { return surfaces.back(); }
    bool onWindow() const { return surfaces.size() == 1; }

    /// Whether a transparent pixel leaves the surface as it is.
    bool ignoresTransparent(const Material& material)
    {
        // In a mask pass the blend plays no part. At a threshold of 1 transparent pixels count as
        // mask, so they must not be left out.
        if (surface().pass != Surface::Pass::Color)
            return surface().alphaThreshold < 1.f;
        // A transparent pixel is zero in all channels, so its own term vanishes and each of these
        // factors leaves the pixel below multiplied by one.
        const BlendFactor below = material.blend.destination;
        return !material.shader && material.equation != BlendEquation::Subtract &&
               (below == BlendFactor::One || below == BlendFactor::OneMinusSourceAlpha ||
                below == BlendFactor::OneMinusSourceColor);
    }

    /// Whether each texture pixel falls on exactly one pixel of the surface, so that filtering would change nothing.
    bool isPixelExact(const Affine& toWorld)
    {
        // At two pixels to a unit, a transform that scales by 0.5 is exact if its origin falls on
        // a whole pixel. Mirroring passes, turning does not.
        const float scale = surface().scale();
        const Vec2 origin = (Vec2{toWorld.tx, toWorld.ty} - surface().view.origin()) * scale;
        return toWorld.b == 0.f && toWorld.c == 0.f && std::abs(toWorld.a * scale) == 1.f &&
               std::abs(toWorld.d * scale) == 1.f && origin == Vec2{std::round(origin.x), std::round(origin.y)};
    }

    // Adds the quad to the waiting batch and its share to the batch's totals. `filledPixels` takes
    // the bounding box within the view, so a turned quad counts for more than it covers.
    void add(const Quad& quad, const Material& material, bool pixelExact)
    {
        const Rect shown = boxOf(quad).overlap(surface().view);
        const float pixelsToAUnit = surface().scale() * surface().scale();
        const float pixels = shown.width * shown.height * pixelsToAUnit;
        // Drops what lies outside the view or has no extent. Written this way it drops a NaN as
        // well.
        if (!(pixels > 0.f))
            return;

        // Must come before the totals are touched, because the flush resets them for the new
        // batch.
        if (batch.quads.size() == Batch::kMaxQuads || !isSame(material, batch.material))
            flush();
        if (batch.quads.empty()) {
            batch.material = material;
            // The material alone would not keep the texture alive until the batch is drawn.
            batch.keptTexture = material.texture;
        }
        batch.quads.push_back(quad);
        batch.filledPixels += pixels;
        batch.screenArea += areaOf(quad, &Vertex::position) * pixelsToAUnit;
        if (const Texture* texture = material.texture)
            batch.textureArea += areaOf(quad, &Vertex::texCoord) * texture->width() * texture->height();
        // One quad that fails a test settles it for the whole batch, since all its quads share one
        // draw call.
        batch.opaque = batch.opaque && isOpaque(quad, material);
        batch.untinted = batch.untinted && std::ranges::all_of(quad, [](const Vertex& corner) {
                             return corner.color == Color4::from(kWhite);
                         });
        batch.pixelExact = batch.pixelExact && pixelExact;
        // Its owner may change its uniforms, or die, before the next quad.
        if (material.shader)
            flush();
    }

    void count(const Batch& drawn, int calls)
    {
        statistics.drawCalls += calls;
        statistics.quads += static_cast<int>(drawn.quads.size());
        statistics.filledPixels += drawn.filledPixels;
        if (Device::replaces(drawn))
            statistics.unblendedPixels += drawn.filledPixels;
    }

    void flush()
    {
        if (batch.quads.empty())
            return;
        if (onWindow() && recording) {
            keep(Step::Kind::Draw);
        } else {
            // Drawing changes the target's texture, so window steps that still wait to show its
            // former picture have to be drawn first.
            if (!onWindow())
                willDrawInto(*surface().target->texture());
            count(batch, device.draw(surface(), batch));
            batch.quads.clear();
        }
        // Resets totals, flags and references but keeps the vector's memory. After `keep` this is
        // a spare vector, the old one having gone into the step.
        batch = {.quads = std::move(batch.quads)};
    }

    void clearColor(Color4 color)
    {
        // Quads that came before the clear must be drawn before it, or they would end up on top.
        flush();
        if (onWindow() && recording)
            return keep(Step::Kind::ClearColor, color);
        if (!onWindow())
            willDrawInto(*surface().target->texture());
        device.clearColor(surface(), color);
    }

    void clearStencil()
    {
        if (onWindow() && recording)
            return keep(Step::Kind::ClearStencil);
        device.clearStencil(surface());
    }

    void drawIntoStencil(Surface::Pass pass, const std::function<void()>& drawMask, float alphaThreshold)
    {
        // Pass and threshold are read when a batch is drawn, not when its quads come, so waiting
        // content must go out before they change. The flush after `drawMask` does the same for the
        // mask.
        flush();
        surface().pass = pass;
        surface().alphaThreshold = alphaThreshold;
        // Depth 0 means an outermost mask. Clearing at a greater depth would wipe the masks around
        // this one.
        if (surface().maskDepth == 0)
            clearStencil();
        drawMask();
        flush();
        surface().pass = Surface::Pass::Color;
    }

    // Keeping the frame's steps.

    /// Keeps the batch, or the clear, as the frame's next step on the window.
    void keep(Step::Kind kind, Color4 color = {})
    {
        Step& step = frame.steps.emplace_back();
        step.kind = kind;
        // A copy, so that later changes to scissor, pass or mask depth do not reach this step.
        step.surface = surface();
        step.color = color;
        // The hash gathers everything that affects how the step looks, so that a step equal to one
        // of the last frame can be recognised by it.
        std::uint64_t hash = mixed(static_cast<std::uint64_t>(kind), std::bit_cast<std::uint32_t>(color));
        if (kind == Step::Kind::Draw) {
            // Taking the batch leaves it moved from, so a fresh one follows, with a spare vector
            // if there is one.
            step.batch = std::move(batch);
            batch = {};
            if (!spareQuads.empty()) {
                batch.quads = std::move(spareQuads.back());
                spareQuads.pop_back();
            }
            Batch& kept = step.batch;
            const Material& material = kept.material;
            if (Shader* shader = material.shader) {
                // The caller may change or release the shader before the step is drawn, so the
                // step holds a reference and its own copy of the values.
                kept.keptShader = shader;
                kept.mask = shader->mask();
                // The view is the renderer's own, given with each draw.
                for (const auto& [name, uniform] : shader->m_uniforms) {
                    if (name != kViewUniform)
                        kept.uniforms.emplace_back(name, uniform.value);
                }
            }
            // The address of a texture stays the same when its picture changes; the serial does
            // not, and so alters the hash.
            step.textureSerial = material.texture ? material.texture->serial() : 0;
            step.maskSerial = kept.mask ? kept.mask->serial() : 0;
            step.filter = Device::filterFor(kept);
            step.replaces = Device::replaces(kept);
            for (const std::uint64_t value :
                 {step.textureSerial, step.maskSerial, static_cast<std::uint64_t>(step.filter),
                  static_cast<std::uint64_t>(step.replaces), static_cast<std::uint64_t>(material.blend.source),
                  static_cast<std::uint64_t>(material.blend.destination), static_cast<std::uint64_t>(material.equation),
                  reinterpret_cast<std::uintptr_t>(material.shader),
                  reinterpret_cast<std::uintptr_t>(material.texture)})
                hash = mixed(hash, value);
            for (const auto& [name, value] : kept.uniforms) {
                hash = mixed(hash, std::hash<std::string>{}(name));
                for (const float component : value)
                    hash = mixed(hash, std::bit_cast<std::uint32_t>(component));
            }
        }
        const Surface& on = step.surface;
        if (on.scissor) {
            for (const float side : {on.scissor->x, on.scissor->y, on.scissor->width, on.scissor->height})
                hash = mixed(hash, std::bit_cast<std::uint32_t>(side));
        }
        hash = mixed(hash, static_cast<std::uint64_t>(on.pass));
        hash = mixed(hash, static_cast<std::uint64_t>(on.maskDepth));
        hash = mixed(hash, std::bit_cast<std::uint32_t>(on.alphaThreshold));
        step.hash = hash;

        // A clear leaves one mark and a draw leaves one for each quad, so a change to one quad
        // need not damage the whole batch.
        const auto index = static_cast<std::uint32_t>(frame.steps.size() - 1);
        if (kind != Step::Kind::Draw) {
            frame.marks.push_back({hash, index, 0});
        } else {
            const std::optional<PixelBox> scissor = Device::scissorOf(on);
            const PixelBox whole = on.wholeBox();
            const float scale = whole.width / on.view.width;
            for (std::uint32_t quad = 0; quad < step.batch.quads.size(); ++quad) {
                const Quad& corners = step.batch.quads[quad];
                // A pixel beyond the corners, against rounding.
                const Rect box = boxOf(corners);
                // At scale 1 with the view at 0, a box from 10.2 to 20.5 touches the pixels from 9
                // up to 22: floor and ceiling give 10 and 21, and each side moves out by one.
                const int left = pixelOf(std::floor((box.x - on.view.x) * scale)) - 1;
                const int bottom = pixelOf(std::floor((box.y - on.view.y) * scale)) - 1;
                const int right = pixelOf(std::ceil((box.right() - on.view.x) * scale)) + 1;
                const int top = pixelOf(std::ceil((box.top() - on.view.y) * scale)) + 1;
                PixelBox touched = PixelBox{left, bottom, right - left, top - bottom}.overlap(whole);
                // Pixels outside the scissor are not drawn, so they must not count as touched.
                if (scissor)
                    touched = touched.overlap(*scissor);
                step.boxes.push_back(touched);
                // Seeded with the step's hash, so the same corners under another material or
                // scissor give another mark.
                frame.marks.push_back({hashOf(corners, hash), index, quad});
            }
        }
        if (drawingAtOnce)
            drawStep(step, surfaces.front(), {});
    }

    void drawStep(const Step& step, const Surface& on, std::span<const PixelBox> clips)
    {
        // Clipping, pass and view come from the step, while target and place come from `on`. That
        // lets a step recorded for the window be drawn into the lasting picture.
        Surface surface = step.surface;
        surface.target = on.target;
        surface.pixels = on.pixels;
        switch (step.kind) {
        case Step::Kind::Draw:
            return count(step, device.draw(surface, step.batch, clips, step.boxes), clips);
        case Step::Kind::ClearColor:
            return device.clearColor(surface, step.color, clips);
        case Step::Kind::ClearStencil:
            // The stencil is cleared whole even when `clips` are given; the draws that follow keep
            // to them.
            return device.clearStencil(surface);
        }
    }

    /// Counts a step drawn within `clips` as the pixels of its quads' boxes within them.
    void count(const Step& step, int calls, std::span<const PixelBox> clips)
    {
        // No clips means the step was drawn whole, and the batch's own totals hold.
        if (clips.empty())
            return count(step.batch, calls);
        float filled = 0.f;
        int quads = 0;
        for (const PixelBox& box : step.boxes) {
            bool drawn = false;
            for (const PixelBox& clip : clips) {
                const PixelBox part = box.overlap(clip);
                // A quad that meets two clips counts once, but its pixels count in both. A box of
                // 10 by 10 with parts of 10 by 4 and 10 by 2 adds one quad and 60 pixels.
                filled += static_cast<float>(part.width) * part.height;
                drawn = drawn || !part.isEmpty();
            }
            quads += drawn ? 1 : 0;
        }
        statistics.drawCalls += calls;
        statistics.quads += quads;
        statistics.filledPixels += filled;
        if (step.replaces)
            statistics.unblendedPixels += filled;
    }

    void drawSteps(const Frame& drawn, const Surface& on, std::span<const PixelBox> clips)
    {
        for (const Step& step : drawn.steps)
            drawStep(step, on, clips);
    }

    /// Draws the frame, from the still picture on where there is one, and keeps a new one whole if it is due.
    void drawFrame(const Surface& on, std::span<const PixelBox> clips)
    {
        // The still picture stands for the first `still.steps()` steps, so drawing goes on with
        // the one after them.
        std::size_t from = 0;
        if (still.isFor(on)) {
            drawCopy(*still.texture(), on, clips);
            from = still.steps();
        }
        // A new still picture is taken from a whole drawing alone, as a clipped one may leave the
        // rest of the surface out of date. Zero means none is due, and `i + 1` never equals it.
        const std::size_t keepAfter = !still.texture() && clips.empty() ? still.due(frame, surfaces.front().pixels) : 0;
        for (std::size_t i = from; i < frame.steps.size(); ++i) {
            drawStep(frame.steps[i], on, clips);
            // Kept between two steps, before later ones draw over it: with `keepAfter` at 3, right
            // after the step with index 2.
            if (i + 1 == keepAfter)
                still.keep(device, on, frame, keepAfter);
        }
    }

    /// Copies the whole of `picture` onto the surface, within `clips` if there are any.
    void drawCopy(Texture& picture, const Surface& on, std::span<const PixelBox> clips = {})
    {
        const Rect& view = on.view;
        const Color4 asItIs = Color4::from(kWhite);
        Batch copy;
        copy.material = {.texture = &picture, .blend = kBlendReplace};
        // Covers the view exactly, with texture row 0 at the bottom, which is how a target stores
        // its picture.
        copy.quads.push_back({Vertex{view.origin(), {0, 0}, asItIs}, Vertex{{view.right(), view.y}, {1, 0}, asItIs},
                              Vertex{{view.right(), view.top()}, {1, 1}, asItIs},
                              Vertex{{view.x, view.top()}, {0, 1}, asItIs}});
        // Equal areas on screen and in the texture describe a copy at one texture pixel to one
        // screen pixel.
        copy.filledPixels = copy.screenArea = copy.textureArea = on.pixels.width * on.pixels.height;
        const std::array wholeBox{on.wholeBox()};
        const int calls = device.draw(on, copy, clips, wholeBox);
        if (!clips.empty()) {
            // With clips, the pixels filled are those of the clips and not of the whole surface.
            copy.filledPixels =
                std::transform_reduce(clips.begin(), clips.end(), 0.f, std::plus<>(),
                                      [](const PixelBox& box) { return float(box.width) * box.height; });
        }
        count(copy, calls);
    }

    bool usesTexture(const Texture& texture) const
    {
        return std::ranges::any_of(frame.steps, [&](const Step& step) {
            return step.batch.material.texture == &texture || step.batch.mask == &texture;
        });
    }

    /// Before the picture of a texture changes: steps waiting to be drawn with it are drawn at once.
    void willDrawInto(Texture& texture)
    {
        // The flag goes up before drawing and stays up for the rest of the frame, so later steps
        // follow on the window in order and `endFrame` looks for no damage.
        if (recording && !drawingAtOnce && usesTexture(texture)) {
            drawingAtOnce = true;
            drawSteps(frame, surfaces.front(), {});
        }
        // Comes after the waiting steps are drawn, so that they still belong to the former
        // picture.
        texture.changeSerial();
    }

    void beginFrame(const Viewport& viewport)
    {
        // Quads left from before belong to the old surfaces, which the next line replaces along
        // with any target still open.
        flush();
        surfaces = {{.pixels = Rect::from(viewport.frameOrigin, viewport.frameSize), .view = viewport.visibleRect()}};
        statistics = {};
        recycle(frame);
        const Rect& pixels = surfaces.front().pixels;
        // Parts of a frame meet the window only where its surface starts on a whole pixel.
        recording = tracking && pixels.x == std::floor(pixels.x) && pixels.y == std::floor(pixels.y);
        // Set before the clear to black below, so that on a tracked frame the clear becomes its
        // first step.
        drawingAtOnce = !recording;
        frame.pixels = pixels;
        frame.view = surfaces.front().view;
        frame.valid = recording;
        clearColor(Color4::from(kBlack));
    }

    void recycle(Frame& old)
    {
        // Clearing the steps drops their references to textures and shaders, while the memory of
        // their quads goes to the spares.
        for (Step& step : old.steps) {
            if (step.batch.quads.capacity() > 0) {
                step.batch.quads.clear();
                spareQuads.push_back(std::move(step.batch.quads));
            }
        }
        old.steps.clear();
        old.marks.clear();
        old.valid = false;
    }

    void endFrame()
    {
        flush();
        const Surface& window = surfaces.front();
        // An untracked frame is already on the window and leaves nothing to compare.
        if (!recording) {
            newPicture = true;
            device.bind(window);
            return;
        }
        recording = false;
        if (drawingAtOnce) {
            // The frame went straight to the window, so `picture` is now a frame behind and must
            // be drawn whole next time it is used.
            pictureCurrent = false;
            windowShowsLast = newPicture = true;
        } else {
            const PixelBox whole = window.wholeBox();
            // The still picture follows the frame by the marks that `find` left unchanged, so the
            // comparison comes first.
            damage.find(lastFrame, frame, whole);
            still.follow(frame, damage.unchangedMarks());
            // A still picture is kept from a frame drawn whole.
            const bool most = damage.area() > kMostOfTheSurface * whole.width * whole.height ||
                              (!still.texture() && still.due(frame, window.pixels));
            if (damage.isEmpty()) {
                // Nothing differs, so nothing is drawn and `newPicture` stays as it was.
                windowShowsLast = windowShowsLast && lastFrameTracked;
            } else if (keepsPicture) {
                // The window itself is the lasting picture.
                const bool inPart = windowShowsLast && lastFrameTracked && !most;
                drawFrame(window, inPart ? damage.boxes() : std::span<const PixelBox>());
                windowShowsLast = newPicture = true;
            } else {
                drawIntoPicture(most);
                windowShowsLast = newPicture = true;
            }
        }
        lastFrameTracked = true;
        // This frame becomes the one to compare with, and the older one gives its memory to the
        // next.
        std::swap(frame, lastFrame);
        recycle(frame);
        device.bind(window);
    }

    /// Brings the picture up to the frame and copies it to the window. Every frame goes through it, so that all are
    /// drawn alike.
    void drawIntoPicture(bool whole)
    {
        const Surface& window = surfaces.front();
        const PixelBox size = window.wholeBox();
        // A new size needs a new target. It holds nothing yet, so the frame is then drawn whole.
        if (!picture || picture->texture()->width() != size.width || picture->texture()->height() != size.height) {
            picture = make<RenderTarget>(size.width, size.height);
            pictureCurrent = false;
        }
        // The picture starts at its own origin, even where the window's surface is set in by bars.
        const Surface inPicture{
            .target = picture, .pixels = Rect::from({}, picture->texture()->size()), .view = window.view};
        const bool inPart = pictureCurrent && !whole;
        drawFrame(inPicture, inPart ? damage.boxes() : std::span<const PixelBox>());
        pictureCurrent = true;
        showPicture();
    }

    void showPicture()
    {
        const Surface& window = surfaces.front();
        // The bars beside the surface, if any.
        device.clearColor(window, Color4::from(kBlack));
        drawCopy(*picture->texture(), window);
    }

    /// Puts the last frame's picture on the window again.
    void showLastFrame()
    {
        // Nothing to do if the window has the picture already, and nothing to do it with if
        // neither the picture nor the steps remain.
        if (windowShowsLast || !lastFrameTracked || (!pictureCurrent && lastFrame.steps.empty()))
            return;
        if (pictureCurrent && picture && !keepsPicture)
            showPicture();
        else
            drawSteps(lastFrame, surfaces.front(), {});
        windowShowsLast = true;
    }
};

Color4 premultiplied(Color3 color, std::uint8_t opacity)
{
    // An opacity of 51 scales each colour by 51 / 255 = 0.2, while alpha keeps the opacity itself.
    const float share = opacity / 255.f;
    return {toChannel(color.r * share), toChannel(color.g * share), toChannel(color.b * share), opacity};
}

Renderer::Renderer() : m_state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Viewport& viewport)
{
    m_state->beginFrame(viewport);
}

void Renderer::endFrame()
{
    m_state->endFrame();
}

bool Renderer::takeNewPicture()
{
    // Once a new picture is taken to be shown, a window that does not keep its contents no longer
    // counts as holding it.
    if (!m_state->keepsPicture)
        m_state->windowShowsLast = m_state->windowShowsLast && !m_state->newPicture;
    // Reports each new picture once; further calls give false until another frame is drawn.
    return std::exchange(m_state->newPicture, false);
}

void Renderer::setDamageTracking(bool tracking)
{
    m_state->tracking = tracking;
}

void Renderer::setWindowKeepsPicture(bool keeps)
{
    m_state->keepsPicture = keeps;
    // What the window and the last frame hold was built up under the other setting, so neither is
    // relied on.
    drawWholeNextFrame();
}

void Renderer::drawWholeNextFrame()
{
    m_state->lastFrame.valid = false;
    m_state->windowShowsLast = false;
    m_state->still.drop();
}

void Renderer::forgetLastFrame()
{
    // Lets go of the textures and shaders that the last frame's steps hold, and leaves no valid
    // frame to compare the next one with.
    m_state->recycle(m_state->lastFrame);
}

void Renderer::willChange(Texture& texture)
{
    // A waiting batch may use the texture, so it is drawn or kept as a step before `willDrawInto`
    // looks through the steps.
    flush();
    m_state->willDrawInto(texture);
}

void Renderer::drawQuad(const Quad& quad, const Material& material)
{
    // A quad with all corners zero can be left out just where the blend ignores such pixels;
    // elsewhere it would change what is below.
    const bool transparent = std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color == kNothing; });
    if (!transparent || !m_state->ignoresTransparent(material))
        m_state->add(quad, material, false);
}

void Renderer::drawRegion(const Rect& region, const Affine& toWorld, Color4 color, const Material& material)
{
    if (!material.texture)
        return;
    const bool pixelExact = m_state->isPixelExact(toWorld);
    const auto add = [&](const Rect& part) {
        if (part.width > 0.f && part.height > 0.f)
            m_state->add(quadOf(part, material.texture->size(), toWorld, color), material, pixelExact);
    };

    // Here transparent pixels leave a mark too, so the region is drawn whole and not cut down to
    // what the texture covers.
    if (!m_state->ignoresTransparent(material))
        return add(region);
    if (color == kNothing)
        return;

    // Only upright pieces are sure to meet without a crack.
    const Coverage& coverage = material.texture->coverage();
    const bool upright = toWorld.b == 0.f && toWorld.c == 0.f;
    // Size as drawn, in world units: a region of 128 by 128 at half scale has 4096, below the
    // limit of 9216, and stays one quad.
    const float area = std::abs(region.width * toWorld.a * region.height * toWorld.d);
    if (coverage.pieces.empty() || !upright || area < kSmallPicture)
        return add(region.overlap(coverage.bounds));
    // The pieces leave out transparent parts of the texture, which saves filling them. Those
    // outside the region come out empty and are skipped by `add`.
    for (const Rect& piece : coverage.pieces)
        add(region.overlap(piece));
}

void Renderer::pushTarget(RenderTarget& target)
{
    // Waiting quads belong to the surface beneath. The new one shows one unit to a pixel and
    // starts without scissor or mask.
    flush();
    const Rect whole = Rect::from({}, target.texture()->size());
    m_state->surfaces.push_back({.target = &target, .pixels = whole, .view = whole});
}

void Renderer::popTarget()
{
    flush();
    // The window always stays, so `surface()` has something to return even after one pop too many.
    if (m_state->surfaces.size() > 1)
        m_state->surfaces.pop_back();
}

void Renderer::clear(Color4 color)
{
    m_state->clearColor(color);
}

void Renderer::setScissor(const Rect& pixels)
{
    // A batch is drawn with the scissor in force at its flush, so quads from before the change go
    // out first.
    flush();
    m_state->surface().scissor = pixels;
}

void Renderer::clearScissor()
{
    flush();
    m_state->surface().scissor.reset();
}

void Renderer::drawMasked(const std::function<void()>& drawMask, float alphaThreshold,
                          const std::function<void()>& drawContent)
{
    // An outer mask clears the stencil, adds itself and makes the depth 1; one nested in its
    // content adds itself for 2 and is taken out again afterwards. Since `drawMask` runs a second
    // time to remove a nested mask, it must draw the same both times.
    m_state->drawIntoStencil(Surface::Pass::AddMask, drawMask, alphaThreshold);
    ++m_state->surface().maskDepth;
    drawContent();
    // The content has to be drawn while the depth still includes its mask.
    flush();
    // An outermost mask may stay: the next one clears the stencil.
    if (m_state->surface().maskDepth > 1)
        m_state->drawIntoStencil(Surface::Pass::RemoveMask, drawMask, alphaThreshold);
    --m_state->surface().maskDepth;
}

void Renderer::flush()
{
    m_state->flush();
}

Image Renderer::readPixels()
{
    flush();
    State& state = *m_state;
    if (state.onWindow()) {
        if (state.recording) {
            // The kept steps are not on the window yet, so the first read draws them. Later steps
            // of the frame then go there as they come.
            if (!std::exchange(state.drawingAtOnce, true))
                state.drawSteps(state.frame, state.surfaces.front(), {});
        } else {
            // Between frames the window may have lost its contents, so the last frame is put back
            // before reading.
            state.showLastFrame();
        }
    }
    return state.device.read(state.surface());
}

void Renderer::recoverFromContextLoss()
{
    // Comes first, so that objects released from here on are not deleted by name in the new
    // context.
    GlObject::abandonAll();
    m_state->pictureCurrent = false;
    drawWholeNextFrame();
}

void Renderer::setContextProvider(std::function<void()> provide)
{
    m_state->device.provideContext = std::move(provide);
}

const Renderer::Statistics& Renderer::statistics() const
{
    // Counts since the last `beginFrame`, which sets them to zero. On a tracked frame most may be
    // added as late as `endFrame`.
    return m_state->statistics;
}

} // namespace engine
