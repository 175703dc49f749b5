#include "engine/render/Renderer.h"

#include "engine/render/Device.h"
#include "engine/scene/Viewport.h"

#include <algorithm>
#include <cmath>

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

Quad quadOf(const Rect& region, Size textureSize, const Affine& toWorld, Color4 color)
{
    const auto corner = [&](float x, float y) {
        return Vertex{toWorld.apply({x, y}), {x / textureSize.width, y / textureSize.height}, color};
    };
    return {corner(region.x, region.y), corner(region.right(), region.y), corner(region.right(), region.top()),
            corner(region.x, region.top())};
}

// Hiding a part of a quad costs up to three more quads, which only a part of this many pixels repays.
constexpr float kLeastHidden = 32.f * 32.f;
constexpr std::size_t kMostPieces = 16;

/// A box in pixels of the framebuffer, from its bottom left.
struct Box {
    float left, bottom, right, top;

    float area() const { return right > left && top > bottom ? (right - left) * (top - bottom) : 0.f; }
    Box overlap(const Box& other) const
    {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
};

/// Whether the quad is an upright box whose texture runs along its sides, in one colour.
bool isUpright(const Quad& quad)
{
    const auto alongSides = [&](Vec2 Vertex::*point) {
        return (quad[0].*point).y == (quad[1].*point).y && (quad[2].*point).y == (quad[3].*point).y &&
               (quad[0].*point).x == (quad[3].*point).x && (quad[1].*point).x == (quad[2].*point).x;
    };
    return alongSides(&Vertex::position) && alongSides(&Vertex::texCoord) &&
           std::ranges::all_of(quad, [&](const Vertex& corner) { return corner.color == quad[0].color; });
}

/// The part of an upright quad between two shares of its way from its first corner to its third, across and up.
Quad partOf(const Quad& quad, float acrossFrom, float acrossTo, float upFrom, float upTo)
{
    const auto at = [](float from, float to, float share) {
        return share == 0.f ? from : share == 1.f ? to : from + (to - from) * share;
    };
    const Vertex& first = quad[0];
    const Vertex& third = quad[2];
    const auto corner = [&](float across, float up) {
        return Vertex{{at(first.position.x, third.position.x, across), at(first.position.y, third.position.y, up)},
                      {at(first.texCoord.x, third.texCoord.x, across), at(first.texCoord.y, third.texCoord.y, up)},
                      first.color};
    };
    return {corner(acrossFrom, upFrom), corner(acrossTo, upFrom), corner(acrossTo, upTo), corner(acrossFrom, upTo)};
}

} // namespace

struct Renderer::State {
    Device device;
    std::vector<Surface> surfaces{1}; ///< The window, then the open targets.
    Batch batch;
    std::vector<Batch> waiting; ///< Closed batches on the present surface, in the order they are drawn.
    Statistics statistics;

    Surface& surface() { return surfaces.back(); }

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

    /// Gives whether the quad goes to GL.
    bool add(const Quad& quad, const Material& material, bool pixelExact)
    {
        const Rect shown = boxOf(quad).overlap(surface().view);
        const float pixelsToAUnit = surface().scale() * surface().scale();
        const float pixels = shown.width * shown.height * pixelsToAUnit;
        if (!(pixels > 0.f))
            return false;

        if (batch.quads.size() == Batch::kMaxQuads || !isSame(material, batch.material))
            close();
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
        batch.pixelExact = batch.pixelExact && pixelExact;
        // Its owner may change its uniforms, or die, before the next quad.
        if (material.shader)
            send();
        return true;
    }

    /// Ends the batch; it waits for `send`, so that what a later picture hides of it can be left out.
    void close()
    {
        if (batch.quads.empty())
            return;
        waiting.push_back(std::move(batch));
        batch = {};
    }

    /// Gives GL all that waits. Called before anything that changes how, or where, the waiting quads are drawn.
    void send()
    {
        close();
        if (waiting.empty())
            return;
        if (surface().pass == Surface::Pass::Color && surface().maskDepth == 0 && !surface().scissor)
            leaveOutHidden();
        for (Batch& waitingBatch : waiting) {
            if (waitingBatch.quads.empty())
                continue;
            device.draw(surface(), waitingBatch);
            ++statistics.drawCalls;
            statistics.quads += static_cast<int>(waitingBatch.quads.size());
            const float filled = waitingBatch.filledPixels - waitingBatch.hiddenPixels;
            statistics.filledPixels += filled;
            if (Device::replaces(waitingBatch))
                statistics.unblendedPixels += filled;
        }
        waiting.clear();
    }

    Box boxOnSurface(const Rect& world)
    {
        // As GL's viewport has it, in whole pixels.
        const auto whole = [](float pixels) { return std::trunc(std::clamp(pixels, -1e6f, 1e6f)); };
        const Rect& shown = surface().pixels;
        const Rect pixels{whole(shown.x), whole(shown.y), whole(shown.width), whole(shown.height)};
        const Rect& view = surface().view;
        const float across = pixels.width / view.width;
        const float up = pixels.height / view.height;
        return {pixels.x + (world.x - view.x) * across, pixels.y + (world.y - view.y) * up,
                pixels.x + (world.right() - view.x) * across, pixels.y + (world.top() - view.y) * up};
    }

    /// Whether what the batch draws opaque leaves nothing of what is below it.
    static bool hidesBelow(const Batch& drawn)
    {
        const Material& material = drawn.material;
        return !material.shader && material.equation == BlendEquation::Add &&
               (material.blend == kBlendNormal || Device::replaces(drawn)) &&
               Device::filterFor(drawn) != Texture::Filter::Mipmapped;
    }

    /// The whole pixels of the surface within a box of the world.
    Box wholePixelsIn(const Rect& world)
    {
        const Box box = boxOnSurface(world);
        return {std::ceil(box.left), std::ceil(box.bottom), std::floor(box.right), std::floor(box.top)};
    }

    Vec2 onSurface(Vec2 world)
    {
        const Box box = boxOnSurface(Rect::from(world, {}));
        return {box.left, box.bottom};
    }

    /// Cuts away from an upright quad what the boxes hide, into `kept`. Gives whether it cut anything.
    bool cutHidden(const Quad& quad, const std::vector<Box>& hiding, std::vector<Quad>& kept)
    {
        const Vec2 first = onSurface(quad[0].position);
        const Vec2 third = onSurface(quad[2].position);
        const Box whole{std::min(first.x, third.x), std::min(first.y, third.y), std::max(first.x, third.x),
                        std::max(first.y, third.y)};
        if (whole.area() < kLeastHidden ||
            std::ranges::none_of(hiding, [&](const Box& hider) { return whole.overlap(hider).area() >= kLeastHidden; }))
            return false;
        std::vector<Box> parts{whole};
        for (const Box& hider : hiding) {
            std::vector<Box> next;
            for (const Box& part : parts) {
                const Box hidden = part.overlap(hider);
                if (hidden.area() < kLeastHidden || parts.size() + next.size() + 3 > kMostPieces) {
                    next.push_back(part);
                    continue;
                }
                // Below and above it, the whole width of the part; then beside it.
                for (const Box& rest : {Box{part.left, part.bottom, part.right, hidden.bottom},
                                        Box{part.left, hidden.top, part.right, part.top},
                                        Box{part.left, hidden.bottom, hidden.left, hidden.top},
                                        Box{hidden.right, hidden.bottom, part.right, hidden.top}}) {
                    if (rest.area() > 0.f)
                        next.push_back(rest);
                }
            }
            parts = std::move(next);
        }
        if (parts.size() == 1 && parts.front().area() == whole.area())
            return false;

        // The sides that stay keep their corners exactly.
        const auto share = [](float at, float from, float to) {
            return at == from ? 0.f : at == to ? 1.f : (at - from) / (to - from);
        };
        for (const Box& part : parts) {
            const float left = share(part.left, first.x, third.x), right = share(part.right, first.x, third.x);
            const float bottom = share(part.bottom, first.y, third.y), top = share(part.top, first.y, third.y);
            kept.push_back(partOf(quad, std::min(left, right), std::max(left, right), std::min(bottom, top),
                                  std::max(bottom, top)));
        }
        return true;
    }

    /// Leaves out of the waiting quads what opaque pictures drawn later cover; those pixels would come out the same.
    void leaveOutHidden()
    {
        std::vector<Box> hiding;
        std::vector<Quad> kept;
        for (auto batchAt = waiting.rbegin(); batchAt != waiting.rend(); ++batchAt) {
            Batch& waitingBatch = *batchAt;
            const bool hides = hidesBelow(waitingBatch);
            // Cut apart, a linearly filtered picture could come out a shade different.
            const bool exact = Device::filterFor(waitingBatch) == Texture::Filter::Nearest;
            auto hider = waitingBatch.hiding.rbegin();
            kept.clear();
            bool cut = false;
            for (std::size_t index = waitingBatch.quads.size(); index-- > 0;) {
                for (; hider != waitingBatch.hiding.rend() && hider->first > index; ++hider) {
                    const Box box = wholePixelsIn(hider->second);
                    if (hides && box.area() >= kLeastHidden)
                        hiding.push_back(box);
                }
                const Quad& quad = waitingBatch.quads[index];
                const bool room = waitingBatch.quads.size() + kept.size() + kMostPieces < Batch::kMaxQuads;
                if (!hiding.empty() && exact && room && isUpright(quad) && cutHidden(quad, hiding, kept))
                    cut = true;
                else
                    kept.push_back(quad);
            }
            for (; hider != waitingBatch.hiding.rend(); ++hider) {
                const Box box = wholePixelsIn(hider->second);
                if (hides && box.area() >= kLeastHidden)
                    hiding.push_back(box);
            }
            if (!cut)
                continue;
            std::ranges::reverse(kept);
            float shown = 0.f;
            for (const Quad& quad : kept)
                shown += shownPixels(quad);
            waitingBatch.hiddenPixels = waitingBatch.filledPixels - shown;
            waitingBatch.quads.swap(kept);
        }
    }

    float shownPixels(const Quad& quad)
    {
        const Rect shown = boxOf(quad).overlap(surface().view);
        return std::max(shown.width * shown.height * surface().scale() * surface().scale(), 0.f);
    }

    void drawIntoStencil(Surface::Pass pass, const std::function<void()>& drawMask, float alphaThreshold)
    {
        send();
        surface().pass = pass;
        surface().alphaThreshold = alphaThreshold;
        if (surface().maskDepth == 0)
            device.clearStencil(surface());
        drawMask();
        send();
        surface().pass = Surface::Pass::Color;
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
    flush();
    m_state->surfaces = {
        {.pixels = Rect::from(viewport.frameOrigin, viewport.frameSize), .view = viewport.visibleRect()}};
    m_state->statistics = {};
    clear(Color4::from(kBlack));
}

void Renderer::endFrame()
{
    flush();
    m_state->device.bind(m_state->surfaces.front());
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
    std::size_t added = 0;
    const auto add = [&](const Rect& part) {
        if (part.width > 0.f && part.height > 0.f &&
            m_state->add(quadOf(part, material.texture->size(), toWorld, color), material, pixelExact))
            ++added;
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
        add(region.overlap(coverage.bounds));
    else {
        for (const Rect& piece : coverage.pieces)
            add(region.overlap(piece));
    }

    // What it draws opaque hides what was drawn before, when all its quads went into one batch.
    Batch& batch = m_state->batch;
    if (!upright || color.a != 255 || added == 0 || batch.quads.size() < added || material.shader)
        return;
    const std::size_t first = batch.quads.size() - added;
    const std::vector<Rect> whole{Rect::from({}, material.texture->size())};
    for (const Rect& part : coverage.opaque ? whole : coverage.opaqueParts) {
        const Rect shown = region.overlap(part);
        if (shown.width > 0.f && shown.height > 0.f)
            batch.hiding.emplace_back(first, toWorld.applyToBox(shown));
    }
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
    flush();
    m_state->device.clearColor(m_state->surface(), color);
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
    m_state->send();
}

Image Renderer::readPixels()
{
    flush();
    return m_state->device.read(m_state->surface());
}

void Renderer::recoverFromContextLoss()
{
    GlObject::abandonAll();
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
