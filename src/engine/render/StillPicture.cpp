#include "engine/render/StillPicture.h"

namespace engine {
namespace {

// The first steps of a frame that stood still for so many frames, and fill this many screens, are kept as one picture.
constexpr int kFramesUntilStill = 30;
constexpr float kStillFill = 0.5f;

} // namespace

void Renderer::StillPicture::follow(const Frame& frame, std::size_t unchangedMarks)
{
    if (m_picture && unchangedMarks < m_marks)
        drop();
    // Steps that touch the stencil are left to be drawn, since later ones may test it.
    std::size_t steps = 0;
    for (std::size_t marks = 0; steps < frame.steps.size(); ++steps) {
        const Step& step = frame.steps[steps];
        marks += step.marks();
        const bool stencil = step.kind == Step::Kind::ClearStencil || step.surface.pass != Surface::Pass::Color ||
                             step.surface.maskDepth > 0;
        if (marks > unchangedMarks || stencil)
            break;
    }
    m_stableFrames = steps == m_stableSteps ? m_stableFrames + 1 : 0;
    m_stableSteps = steps;
}

std::size_t Renderer::StillPicture::due(const Frame& frame, const Rect& window) const
{
    if (m_stableFrames < kFramesUntilStill || m_stableSteps < 2)
        return 0;
    float fill = 0.f;
    for (std::size_t i = 0; i < m_stableSteps; ++i)
        fill += frame.steps[i].batch.filledPixels;
    return fill > kStillFill * window.width * window.height ? m_stableSteps : 0;
}

void Renderer::StillPicture::keep(Device& device, const Surface& on, const Frame& frame, std::size_t steps)
{
    const PixelBox size = on.wholeBox();
    const Ref<Texture> kept = make<Texture>(size.width, size.height);
    device.copy(on, *kept);
    std::size_t marks = 0;
    for (std::size_t i = 0; i < steps; ++i)
        marks += frame.steps[i].marks();
    m_picture = kept;
    m_steps = steps;
    m_marks = marks;
    m_inPicture = on.target != nullptr;
}

void Renderer::StillPicture::drop()
{
    m_picture = nullptr;
    m_steps = 0;
    m_marks = 0;
    m_inPicture = false;
}

} // namespace engine
