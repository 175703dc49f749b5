/*
 * Draws the part of a picture that a percentage calls for, worked out for each side separately.
 * The part keeps its place within the picture, so the bar uncovers the image and does not stretch
 * it.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/memory/Shared.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

struct Stretch {
    float start;
    float length;
};

// The shown part of one side: around the midpoint, but pushed back inside the picture.
Stretch shownPart(float side, float midpoint, float changeRate, float progress)
{
    // A change rate of 0 shows the whole side, and 1 follows the progress.
    const float length = side * std::clamp(mix(1.f, progress, changeRate), 0.f, 1.f);
    // With side 200, midpoint 0.25 and length 120 the start would be -10 and becomes 0. The length
    // never exceeds the side, so the clamp's bounds stay in order.
    return {std::clamp(side * midpoint - length / 2.f, 0.f, side - length), length};
}

} // namespace

ProgressBar* ProgressBar::create(std::string_view file)
{
    return engine::create<ProgressBar>(file);
}

bool ProgressBar::init(std::string_view file)
{
    m_texture = shared<TextureCache>().load(file);
    if (!m_texture)
        return false;
    setContentSize(m_texture->size());
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ProgressBar::setPercentage(float percentage)
{
    // A percentage that is not a number fails the comparison and becomes 0.
    m_percentage = percentage > 0.f ? std::min(percentage, 100.f) : 0.f;
}

void ProgressBar::draw(Renderer& renderer, const Affine& world)
{
    const Size size = m_texture->size();
    const float progress = m_percentage / 100.f;
    const Stretch across = shownPart(size.width, m_midpoint.x, m_changeRate.x, progress);
    // The midpoint counts from the bottom but picture rows from the top, hence the reversal here
    // and the flip in the matrix below.
    const Stretch down = shownPart(size.height, 1.f - m_midpoint.y, m_changeRate.y, progress);
    renderer.drawRegion({across.start, down.start, across.length, down.length},
                        world * Affine{.d = -1.f, .ty = size.height}, premultiplied(getColor(), getOpacity()),
                        {m_texture});
}

} // namespace engine
