#pragma once

#include <chrono>
#include <string_view>

/// When the window draws its next frame. A software renderer fills every pixel on the processor, so there the window
/// draws at most 30 frames a second; with a graphics card it follows the display, whose swap waits for its refresh,
/// up to the game's 60 steps a second. Either way the director takes the steps that are due by the clock, so the game
/// moves at the same speed.
class FramePace {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kSoftwareFramesPerSecond = 30;

    /// Whether `GL_RENDERER` names one of Mesa's renderers that draw on the processor.
    static bool isSoftware(std::string_view renderer);

    explicit FramePace(std::string_view renderer);

    /// The shortest time from the start of one frame to the next.
    Clock::duration interval() const { return m_interval; }
    /// After a frame, at `now`: when the next one starts. A frame that came late is not made up for by hurrying
    /// the next.
    Clock::time_point next(Clock::time_point now);

private:
    Clock::duration m_interval;
    Clock::time_point m_next;
};
