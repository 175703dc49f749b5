#include "engine/render/Renderer.h"

#include "engine/render/Device.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Viewport.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace engine {
namespace {

// Below this many pixels a picture is not worth cutting into its pieces.
constexpr float kSmallPicture = 96.f * 96.f;
constexpr Color4 kNothing{0, 0, 0, 0};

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

float areaOf(const Quad& quad, Vec2 Vertex::*point)
{
    return std::abs((quad[2].*point - quad[0].*point).cross(quad[3].*point - quad[1].*point)) / 2.f;
}

bool isOpaque(const Quad& quad, const Material& material)
{
    return !material.shader && (!material.texture || material.texture->coverage().opaque) &&
           std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; });
}

// The damage is gathered in squares of this many pixels.
constexpr int kTile = 32;
// Beyond this share of the surface a frame costs less drawn whole on the window than in part and then copied.
constexpr float kMostOfTheSurface = 0.6f;
// More boxes than this are joined.
constexpr std::size_t kMostBoxes = 16;
// The first batches of a frame that stood still for so many frames, and fill this many screens, are kept as one
// picture.
constexpr int kFramesUntilStill = 30;
constexpr float kStillFill = 0.5f;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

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
    constexpr float kFarOff = 1e6f;
    return static_cast<int>(std::fmin(std::fmax(place, -kFarOff), kFarOff));
}

bool isSameQuad(const Quad& a, const Quad& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(Quad)) == 0;
}

Quad quadOf(const Rect& region, Size textureSize, const Affine& toWorld, Color4 color)
{
    const auto corner = [&](float x, float y) {
        return Vertex{toWorld.apply({x, y}), {x / textureSize.width, y / textureSize.height}, color};
    };
    return {corner(region.x, region.y), corner(region.right(), region.y), corner(region.right(), region.top()),
            corner(region.x, region.top())};
}

} // namespace

struct Renderer::State {
    /// One thing a frame did on the window. It is kept until the next frame has been drawn, to tell what changed and
    /// to draw parts of it again.
    struct Step {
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
    };

    /// One quad of a step, or the step itself when it draws none.
    struct Mark {
        std::uint64_t hash = 0;
        std::uint32_t step = 0;
        std::uint32_t quad = 0;
    };

    struct Frame {
        std::vector<Step> steps;
        std::vector<Mark> marks;
        Rect pixels;
        Rect view;
        bool valid = false;
    };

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
    std::vector<std::vector<Quad>> spareQuads;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> oldMarks;
    std::vector<std::uint8_t> damagedTiles;
    std::vector<PixelBox> damage;
    std::vector<bool> matched;
    std::vector<std::size_t> openBoxes;
    std::vector<std::size_t> nextOpenBoxes;

    /// The surface as the frame's first steps leave it, while those steps stay as they were: drawn opaque in their
    /// place, it spares their overdraw.
    struct Still {
        Ref<Texture> picture;
        std::size_t steps = 0;
        std::size_t marks = 0;
        bool inPicture = false; ///< Copied from `picture` rather than from the window.
    };
    Still still;
    std::size_t unchangedMarks = 0; ///< Of the frame, equal to the last frame's.
    std::size_t stableSteps = 0;
    int stableFrames = 0;

    Surface& surface() { return surfaces.back(); }
    bool onWindow() const { return surfaces.size() == 1; }

    /// Whether a transparent pixel leaves the surface as it is.
    bool ignoresTransparent(const Material& material)
    {
        if (surface().pass != Surface::Pass::Color)
            return surface().alphaThreshold < 1.f;
        const BlendFactor below = material.blend.destination;
        return !material.shader && material.equation != BlendEquation::Subtract &&
               (below == BlendFactor::One || below == BlendFactor::OneMinusSourceAlpha ||
                below == BlendFactor::OneMinusSourceColor);
    }

    /// Whether each texture pixel falls on exactly one pixel of the surface, so that filtering would change nothing.
    bool isPixelExact(const Affine& toWorld)
    {
        const float scale = surface().scale();
        const Vec2 origin = (Vec2{toWorld.tx, toWorld.ty} - surface().view.origin()) * scale;
        return toWorld.b == 0.f && toWorld.c == 0.f && std::abs(toWorld.a * scale) == 1.f &&
               std::abs(toWorld.d * scale) == 1.f && origin == Vec2{std::round(origin.x), std::round(origin.y)};
    }

    void add(const Quad& quad, const Material& material, bool pixelExact)
    {
        const Rect shown = boxOf(quad).overlap(surface().view);
        const float pixelsToAUnit = surface().scale() * surface().scale();
        const float pixels = shown.width * shown.height * pixelsToAUnit;
        if (!(pixels > 0.f))
            return;

        if (batch.quads.size() == Batch::kMaxQuads || !isSame(material, batch.material))
            flush();
        if (batch.quads.empty()) {
            batch.material = material;
            batch.keptTexture = material.texture;
        }
        batch.quads.push_back(quad);
        batch.filledPixels += pixels;
        batch.screenArea += areaOf(quad, &Vertex::position) * pixelsToAUnit;
        if (const Texture* texture = material.texture)
            batch.textureArea += areaOf(quad, &Vertex::texCoord) * texture->width() * texture->height();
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
            if (!onWindow())
                willDrawInto(*surface().target->texture());
            count(batch, device.draw(surface(), batch));
            batch.quads.clear();
        }
        batch = {.quads = std::move(batch.quads)};
    }

    void clearColor(Color4 color)
    {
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
        flush();
        surface().pass = pass;
        surface().alphaThreshold = alphaThreshold;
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
        step.surface = surface();
        step.color = color;
        std::uint64_t hash = mixed(static_cast<std::uint64_t>(kind), std::bit_cast<std::uint32_t>(color));
        if (kind == Step::Kind::Draw) {
            step.batch = std::move(batch);
            batch = {};
            if (!spareQuads.empty()) {
                batch.quads = std::move(spareQuads.back());
                spareQuads.pop_back();
            }
            Batch& kept = step.batch;
            const Material& material = kept.material;
            if (Shader* shader = material.shader) {
                kept.keptShader = shader;
                kept.mask = shader->mask();
                // The view is the renderer's own, given with each draw.
                for (const auto& [name, uniform] : shader->m_uniforms) {
                    if (name != kViewUniform)
                        kept.uniforms.emplace_back(name, uniform.value);
                }
            }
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

        const auto index = static_cast<std::uint32_t>(frame.steps.size() - 1);
        if (kind != Step::Kind::Draw) {
            frame.marks.push_back({hash, index, 0});
        } else {
            const std::optional<PixelBox> scissor = Device::scissorOf(on);
            const PixelBox whole = wholeSurface(on);
            const float scale = whole.width / on.view.width;
            for (std::uint32_t quad = 0; quad < step.batch.quads.size(); ++quad) {
                const Quad& corners = step.batch.quads[quad];
                // A pixel beyond the corners, against rounding.
                const Rect box = boxOf(corners);
                const int left = pixelOf(std::floor((box.x - on.view.x) * scale)) - 1;
                const int bottom = pixelOf(std::floor((box.y - on.view.y) * scale)) - 1;
                const int right = pixelOf(std::ceil((box.right() - on.view.x) * scale)) + 1;
                const int top = pixelOf(std::ceil((box.top() - on.view.y) * scale)) + 1;
                PixelBox touched = PixelBox{left, bottom, right - left, top - bottom}.overlap(whole);
                if (scissor)
                    touched = touched.overlap(*scissor);
                step.boxes.push_back(touched);
                frame.marks.push_back({hashOf(corners, hash), index, quad});
            }
        }
        if (drawingAtOnce)
            drawStep(step, surfaces.front(), {});
    }

    static PixelBox wholeSurface(const Surface& surface)
    {
        return {0, 0, static_cast<int>(surface.pixels.width), static_cast<int>(surface.pixels.height)};
    }

    void drawStep(const Step& step, const Surface& on, std::span<const PixelBox> clips)
    {
        Surface surface = step.surface;
        surface.target = on.target;
        surface.pixels = on.pixels;
        switch (step.kind) {
        case Step::Kind::Draw:
            return count(step, device.draw(surface, step.batch, clips, step.boxes), clips);
        case Step::Kind::ClearColor:
            return device.clearColor(surface, step.color, clips);
        case Step::Kind::ClearStencil:
            return device.clearStencil(surface);
        }
    }

    /// Counts a step drawn within `clips` as the pixels of its quads' boxes within them.
    void count(const Step& step, int calls, std::span<const PixelBox> clips)
    {
        if (clips.empty())
            return count(step.batch, calls);
        float filled = 0.f;
        int quads = 0;
        for (const PixelBox& box : step.boxes) {
            bool drawn = false;
            for (const PixelBox& clip : clips) {
                const PixelBox part = box.overlap(clip);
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
        const bool inPicture = on.target != nullptr;
        std::size_t from = 0;
        if (still.picture && still.inPicture == inPicture) {
            drawStill(on, clips);
            from = still.steps;
        }
        const std::size_t keepAfter = !still.picture && clips.empty() ? stillDue() : 0;
        for (std::size_t i = from; i < frame.steps.size(); ++i) {
            drawStep(frame.steps[i], on, clips);
            if (i + 1 == keepAfter)
                keepStill(on, keepAfter);
        }
    }

    void drawStill(const Surface& on, std::span<const PixelBox> clips)
    {
        const Rect& view = on.view;
        const Color4 asItIs = Color4::from(kWhite);
        Batch copy;
        copy.material = {.texture = still.picture, .blend = kBlendReplace};
        copy.quads.push_back({Vertex{view.origin(), {0, 0}, asItIs}, Vertex{{view.right(), view.y}, {1, 0}, asItIs},
                              Vertex{{view.right(), view.top()}, {1, 1}, asItIs},
                              Vertex{{view.x, view.top()}, {0, 1}, asItIs}});
        copy.filledPixels = copy.screenArea = copy.textureArea = on.pixels.width * on.pixels.height;
        const std::array wholeBox{wholeSurface(on)};
        const int calls = device.draw(on, copy, clips, wholeBox);
        if (!clips.empty()) {
            copy.filledPixels =
                std::transform_reduce(clips.begin(), clips.end(), 0.f, std::plus<>(),
                                      [](const PixelBox& box) { return float(box.width) * box.height; });
        }
        count(copy, calls);
    }

    /// The number of first steps to keep as a still picture in this frame, or 0.
    std::size_t stillDue() const
    {
        if (stableFrames < kFramesUntilStill || stableSteps < 2)
            return 0;
        float fill = 0.f;
        for (std::size_t i = 0; i < stableSteps; ++i)
            fill += frame.steps[i].batch.filledPixels;
        const Rect& pixels = surfaces.front().pixels;
        return fill > kStillFill * pixels.width * pixels.height ? stableSteps : 0;
    }

    void keepStill(const Surface& on, std::size_t steps)
    {
        const PixelBox size = wholeSurface(on);
        const Ref<Texture> kept = make<Texture>(size.width, size.height);
        device.copy(on, *kept);
        std::size_t marks = 0;
        for (std::size_t i = 0; i < steps; ++i)
            marks += frame.steps[i].kind == Step::Kind::Draw ? frame.steps[i].batch.quads.size() : 1;
        still = {.picture = kept, .steps = steps, .marks = marks, .inPicture = on.target != nullptr};
    }

    void dropStill() { still = {}; }

    /// Follows how many of the frame's first steps stood still, and lets go of a still picture that no longer holds.
    void followStill()
    {
        if (still.picture && unchangedMarks < still.marks)
            dropStill();
        // Steps that touch the stencil are left to be drawn, since later ones may test it.
        std::size_t steps = 0;
        for (std::size_t marks = 0; steps < frame.steps.size(); ++steps) {
            const Step& step = frame.steps[steps];
            marks += step.kind == Step::Kind::Draw ? step.batch.quads.size() : 1;
            const bool stencil = step.kind == Step::Kind::ClearStencil || step.surface.pass != Surface::Pass::Color ||
                                 step.surface.maskDepth > 0;
            if (marks > unchangedMarks || stencil)
                break;
        }
        stableFrames = steps == stableSteps ? stableFrames + 1 : 0;
        stableSteps = steps;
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
        if (recording && !drawingAtOnce && usesTexture(texture)) {
            drawingAtOnce = true;
            drawSteps(frame, surfaces.front(), {});
        }
        texture.changeSerial();
    }

    void beginFrame(const Viewport& viewport)
    {
        flush();
        surfaces = {{.pixels = Rect::from(viewport.frameOrigin, viewport.frameSize), .view = viewport.visibleRect()}};
        statistics = {};
        recycle(frame);
        const Rect& pixels = surfaces.front().pixels;
        // Parts of a frame meet the window only where its surface starts on a whole pixel.
        recording = tracking && pixels.x == std::floor(pixels.x) && pixels.y == std::floor(pixels.y);
        drawingAtOnce = !recording;
        frame.pixels = pixels;
        frame.view = surfaces.front().view;
        frame.valid = recording;
        clearColor(Color4::from(kBlack));
    }

    void recycle(Frame& old)
    {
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
        if (!recording) {
            newPicture = true;
            device.bind(window);
            return;
        }
        recording = false;
        if (drawingAtOnce) {
            pictureCurrent = false;
            windowShowsLast = newPicture = true;
        } else {
            findDamage();
            followStill();
            const PixelBox whole = wholeSurface(window);
            const float area = std::transform_reduce(damage.begin(), damage.end(), 0.f, std::plus<>(),
                                                     [](const PixelBox& box) { return float(box.width) * box.height; });
            // A still picture is kept from a frame drawn whole.
            const bool most = area > kMostOfTheSurface * whole.width * whole.height || (!still.picture && stillDue());
            if (damage.empty()) {
                windowShowsLast = windowShowsLast && lastFrameTracked;
            } else if (keepsPicture) {
                // The window itself is the lasting picture.
                const bool inPart = windowShowsLast && lastFrameTracked && !most;
                drawFrame(window, inPart ? std::span<const PixelBox>(damage) : std::span<const PixelBox>());
                windowShowsLast = newPicture = true;
            } else {
                drawIntoPicture(most);
                windowShowsLast = newPicture = true;
            }
        }
        lastFrameTracked = true;
        std::swap(frame, lastFrame);
        recycle(frame);
        device.bind(window);
    }

    /// Brings the picture up to the frame and copies it to the window. Every frame goes through it, so that all are
    /// drawn alike.
    void drawIntoPicture(bool whole)
    {
        const Surface& window = surfaces.front();
        const PixelBox size = wholeSurface(window);
        if (!picture || picture->texture()->width() != size.width || picture->texture()->height() != size.height) {
            picture = make<RenderTarget>(size.width, size.height);
            pictureCurrent = false;
        }
        const Surface inPicture{
            .target = picture, .pixels = Rect::from({}, picture->texture()->size()), .view = window.view};
        const bool inPart = pictureCurrent && !whole;
        drawFrame(inPicture, inPart ? std::span<const PixelBox>(damage) : std::span<const PixelBox>());
        pictureCurrent = true;
        showPicture();
    }

    void showPicture()
    {
        const Surface& window = surfaces.front();
        const Rect& view = window.view;
        const Color4 asItIs = Color4::from(kWhite);
        Batch copy;
        copy.material = {.texture = picture->texture(), .blend = kBlendReplace};
        copy.quads.push_back({Vertex{view.origin(), {0, 0}, asItIs}, Vertex{{view.right(), view.y}, {1, 0}, asItIs},
                              Vertex{{view.right(), view.top()}, {1, 1}, asItIs},
                              Vertex{{view.x, view.top()}, {0, 1}, asItIs}});
        copy.filledPixels = copy.screenArea = copy.textureArea = window.pixels.width * window.pixels.height;
        // The bars beside the surface, if any.
        device.clearColor(window, Color4::from(kBlack));
        count(copy, device.draw(window, copy));
    }

    /// Gathers in `damage` the boxes of the surface where the frame differs from the last one.
    void findDamage()
    {
        damage.clear();
        unchangedMarks = 0;
        const PixelBox whole = wholeSurface(surfaces.front());
        if (!lastFrame.valid || lastFrame.pixels != frame.pixels || lastFrame.view != frame.view) {
            damage.push_back(whole);
            return;
        }
        const int across = (whole.width + kTile - 1) / kTile;
        const int up = (whole.height + kTile - 1) / kTile;
        damagedTiles.assign(static_cast<std::size_t>(across) * up, 0);
        bool everywhere = false;
        const auto damaged = [&](const Frame& in, const Mark& mark) {
            const Step& step = in.steps[mark.step];
            if (step.kind != Step::Kind::Draw) {
                everywhere = true;
                return;
            }
            const PixelBox& box = step.boxes[mark.quad];
            if (box.isEmpty())
                return;
            for (int row = box.y / kTile; row <= (box.y + box.height - 1) / kTile; ++row) {
                for (int column = box.x / kTile; column <= (box.x + box.width - 1) / kTile; ++column)
                    damagedTiles[static_cast<std::size_t>(row) * across + column] = 1;
            }
        };
        const auto same = [&](const Mark& old, const Mark& now) {
            if (old.hash != now.hash)
                return false;
            const Step& before = lastFrame.steps[old.step];
            const Step& after = frame.steps[now.step];
            return before.looksLike(after) && (after.kind != Step::Kind::Draw ||
                                               isSameQuad(before.batch.quads[old.quad], after.batch.quads[now.quad]));
        };

        const std::vector<Mark>& before = lastFrame.marks;
        const std::vector<Mark>& after = frame.marks;
        std::size_t first = 0;
        while (first < before.size() && first < after.size() && same(before[first], after[first]))
            ++first;
        unchangedMarks = first;
        std::size_t oldEnd = before.size();
        std::size_t newEnd = after.size();
        while (oldEnd > first && newEnd > first && same(before[oldEnd - 1], after[newEnd - 1])) {
            --oldEnd;
            --newEnd;
        }

        // What is left is matched in order, each new mark with the next equal old one, and the rest is damage.
        oldMarks.clear();
        for (std::size_t i = first; i < oldEnd; ++i)
            oldMarks.emplace_back(before[i].hash, static_cast<std::uint32_t>(i));
        std::ranges::sort(oldMarks);
        matched.assign(oldEnd - first, false);
        std::size_t next = first;
        for (std::size_t i = first; i < newEnd && !everywhere; ++i) {
            auto candidate = std::ranges::lower_bound(oldMarks, std::pair{after[i].hash, std::uint32_t(next)});
            bool found = false;
            for (; candidate != oldMarks.end() && candidate->first == after[i].hash; ++candidate) {
                if (same(before[candidate->second], after[i])) {
                    matched[candidate->second - first] = true;
                    next = candidate->second + 1;
                    found = true;
                    break;
                }
            }
            if (!found)
                damaged(frame, after[i]);
        }
        for (std::size_t i = first; i < oldEnd && !everywhere; ++i) {
            if (!matched[i - first])
                damaged(lastFrame, before[i]);
        }
        if (everywhere) {
            damage.push_back(whole);
            return;
        }
        boxesOfTiles(across, up, whole);
    }

    /// Turns the damaged tiles into a few boxes: runs along each row, each joined with a run of the same extent
    /// just below. Scattered damage is gathered in larger tiles first.
    void boxesOfTiles(int across, int up, const PixelBox& whole)
    {
        constexpr std::size_t kTooManyToJoin = 64;
        for (int group = 1;; group *= 2) {
            damage.clear();
            const int groupsAcross = (across + group - 1) / group;
            const int groupsUp = (up + group - 1) / group;
            const auto isDamaged = [&](int column, int row) {
                for (int y = row * group; y < std::min((row + 1) * group, up); ++y) {
                    for (int x = column * group; x < std::min((column + 1) * group, across); ++x) {
                        if (damagedTiles[static_cast<std::size_t>(y) * across + x])
                            return true;
                    }
                }
                return false;
            };
            const int side = kTile * group;
            openBoxes.clear();
            for (int row = 0; row < groupsUp; ++row) {
                nextOpenBoxes.clear();
                for (int column = 0; column < groupsAcross;) {
                    if (!isDamaged(column, row)) {
                        ++column;
                        continue;
                    }
                    int end = column;
                    while (end < groupsAcross && isDamaged(end, row))
                        ++end;
                    const PixelBox run{column * side, row * side, (end - column) * side, side};
                    const auto below = std::ranges::find_if(openBoxes, [&](std::size_t index) {
                        return damage[index].x == run.x && damage[index].width == run.width;
                    });
                    if (below != openBoxes.end()) {
                        damage[*below].height += side;
                        nextOpenBoxes.push_back(*below);
                    } else {
                        nextOpenBoxes.push_back(damage.size());
                        damage.push_back(run);
                    }
                    column = end;
                }
                std::swap(openBoxes, nextOpenBoxes);
            }
            if (damage.size() <= kTooManyToJoin || groupsAcross * groupsUp <= 1)
                break;
        }
        for (PixelBox& box : damage)
            box = box.overlap(whole);
        std::erase_if(damage, [](const PixelBox& box) { return box.isEmpty(); });
        joinBoxes();
    }

    /// Joins boxes, those that waste the least first, until there are few enough. They stay apart, since each box is
    /// drawn on its own and a pixel must not be drawn twice.
    void joinBoxes()
    {
        const auto area = [](const PixelBox& box) { return std::int64_t{box.width} * box.height; };
        const auto around = [](const PixelBox& a, const PixelBox& b) {
            const int left = std::min(a.x, b.x);
            const int bottom = std::min(a.y, b.y);
            return PixelBox{left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
                            std::max(a.y + a.height, b.y + b.height) - bottom};
        };
        while (damage.size() > kMostBoxes) {
            std::size_t bestA = 0;
            std::size_t bestB = 1;
            std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
            for (std::size_t a = 0; a < damage.size(); ++a) {
                for (std::size_t b = a + 1; b < damage.size(); ++b) {
                    const std::int64_t waste = area(around(damage[a], damage[b])) - area(damage[a]) - area(damage[b]);
                    if (waste < leastWaste) {
                        leastWaste = waste;
                        bestA = a;
                        bestB = b;
                    }
                }
            }
            PixelBox joined = around(damage[bestA], damage[bestB]);
            damage[bestB] = damage.back();
            damage.pop_back();
            damage[bestA] = damage.back();
            damage.pop_back();
            // What the joined box now meets goes into it too.
            for (bool grew = true; grew;) {
                grew = false;
                for (std::size_t i = 0; i < damage.size(); ++i) {
                    if (damage[i].intersects(joined)) {
                        joined = around(joined, damage[i]);
                        damage[i] = damage.back();
                        damage.pop_back();
                        grew = true;
                        break;
                    }
                }
            }
            damage.push_back(joined);
        }
    }

    /// Puts the last frame's picture on the window again.
    void showLastFrame()
    {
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
    if (!m_state->keepsPicture)
        m_state->windowShowsLast = m_state->windowShowsLast && !m_state->newPicture;
    return std::exchange(m_state->newPicture, false);
}

void Renderer::setDamageTracking(bool tracking)
{
    m_state->tracking = tracking;
}

void Renderer::setWindowKeepsPicture(bool keeps)
{
    m_state->keepsPicture = keeps;
    drawWholeNextFrame();
}

void Renderer::drawWholeNextFrame()
{
    m_state->lastFrame.valid = false;
    m_state->windowShowsLast = false;
    m_state->dropStill();
}

void Renderer::forgetLastFrame()
{
    m_state->recycle(m_state->lastFrame);
}

void Renderer::willChange(Texture& texture)
{
    flush();
    m_state->willDrawInto(texture);
}

void Renderer::drawQuad(const Quad& quad, const Material& material)
{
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

    if (!m_state->ignoresTransparent(material))
        return add(region);
    if (color == kNothing)
        return;

    // Only upright pieces are sure to meet without a crack.
    const Coverage& coverage = material.texture->coverage();
    const bool upright = toWorld.b == 0.f && toWorld.c == 0.f;
    const float area = std::abs(region.width * toWorld.a * region.height * toWorld.d);
    if (coverage.pieces.empty() || !upright || area < kSmallPicture)
        return add(region.overlap(coverage.bounds));
    for (const Rect& piece : coverage.pieces)
        add(region.overlap(piece));
}

void Renderer::pushTarget(RenderTarget& target)
{
    flush();
    const Rect whole = Rect::from({}, target.texture()->size());
    m_state->surfaces.push_back({.target = &target, .pixels = whole, .view = whole});
}

void Renderer::popTarget()
{
    flush();
    if (m_state->surfaces.size() > 1)
        m_state->surfaces.pop_back();
}

void Renderer::clear(Color4 color)
{
    m_state->clearColor(color);
}

void Renderer::setScissor(const Rect& pixels)
{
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
    m_state->drawIntoStencil(Surface::Pass::AddMask, drawMask, alphaThreshold);
    ++m_state->surface().maskDepth;
    drawContent();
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
            if (!std::exchange(state.drawingAtOnce, true))
                state.drawSteps(state.frame, state.surfaces.front(), {});
        } else {
            state.showLastFrame();
        }
    }
    return state.device.read(state.surface());
}

void Renderer::recoverFromContextLoss()
{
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
    return m_state->statistics;
}

} // namespace engine
