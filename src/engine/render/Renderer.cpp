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

} // namespace

struct Renderer::State {
    Device device;
    std::vector<Surface> surfaces{1}; ///< The window, then the open targets.
    Batch batch;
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
        batch.pixelExact = batch.pixelExact && pixelExact;
        // Its owner may change its uniforms, or die, before the next quad.
        if (material.shader)
            flush();
    }

    void flush()
    {
        if (batch.quads.empty())
            return;
        device.draw(surface(), batch);
        ++statistics.drawCalls;
        statistics.quads += static_cast<int>(batch.quads.size());
        statistics.filledPixels += batch.filledPixels;
        if (Device::replaces(batch))
            statistics.unblendedPixels += batch.filledPixels;
        batch.quads.clear();
        batch = {.quads = std::move(batch.quads)};
    }

    void drawIntoStencil(Surface::Pass pass, const std::function<void()>& drawMask, float alphaThreshold)
    {
        flush();
        surface().pass = pass;
        surface().alphaThreshold = alphaThreshold;
        if (surface().maskDepth == 0)
            device.clearStencil(surface());
        drawMask();
        flush();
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
    m_state->flush();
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
