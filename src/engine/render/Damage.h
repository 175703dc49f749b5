#pragma once

#include "engine/render/Steps.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

/// Where a frame differs from the last one on the window. The frames' quads are matched in order; every quad without
/// its equal, new or gone, damages the pixels it may touch. The damage is gathered in tiles and then in a few boxes
/// that do not overlap, so that each can be drawn on its own.
class Renderer::Damage {
public:
    /// Finds where `frame` differs from `last` on a surface of `whole` pixels: everywhere when `last` is not valid or
    /// showed another place, or when a clear is new or gone.
    void find(const Frame& last, const Frame& frame, const PixelBox& whole);

    std::span<const PixelBox> boxes() const { return m_boxes; }
    bool isEmpty() const { return m_boxes.empty(); }
    /// The pixels in the boxes.
    float area() const;
    /// How many of the frame's first marks equal the last frame's ones.
    std::size_t unchangedMarks() const { return m_unchangedMarks; }

private:
    void boxesOfTiles(int across, int up, const PixelBox& whole);
    void joinBoxes();

    std::vector<PixelBox> m_boxes;
    std::size_t m_unchangedMarks = 0;
    // Kept from frame to frame to spare their memory.
    std::vector<std::uint8_t> m_tiles;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_oldMarks;
    std::vector<bool> m_matched;
    std::vector<std::size_t> m_openBoxes;
    std::vector<std::size_t> m_nextOpenBoxes;
};

} // namespace engine
