#pragma once

#include "engine/render/Steps.h"

namespace engine {

/// The surface as the frame's first steps leave it, while those steps stay as they were: drawn opaque in their place,
/// it spares their overdraw. It is kept once the first steps have stood still for a while and fill much of a screen,
/// and let go of as soon as one of them changes.
class Renderer::StillPicture {
public:
    /// Null while none is kept.
    Texture* texture() const { return m_picture; }
    /// Whether one is kept for drawing on `on`: copied from the lasting picture for a target, else from the window.
    bool isFor(const Surface& on) const { return m_picture && m_inPicture == (on.target != nullptr); }
    /// The first steps of the frame that it stands for.
    std::size_t steps() const { return m_steps; }

    /// Once `frame` has been compared with the last one, of which its first `unchangedMarks` marks are unchanged:
    /// follows how many of its first steps stood still, and lets go of a picture that no longer holds.
    void follow(const Frame& frame, std::size_t unchangedMarks);
    /// The number of first steps of `frame` to keep in this frame, or 0. `window` is the window's place in pixels.
    std::size_t due(const Frame& frame, const Rect& window) const;
    /// Keeps what `on` shows now, just after the first `steps` of `frame`.
    void keep(Device& device, const Surface& on, const Frame& frame, std::size_t steps);
    void drop();

private:
    Ref<Texture> m_picture;
    std::size_t m_steps = 0;
    std::size_t m_marks = 0;
    bool m_inPicture = false; ///< Copied from the lasting picture rather than from the window.
    std::size_t m_stableSteps = 0;
    int m_stableFrames = 0;
};

} // namespace engine
