/*
 * Works out how long the window waits between frames from the name of the renderer, and hands out
 * the start time of each next frame. A name that contains a software renderer's gives the lower
 * rate, otherwise the game's own step rate applies.
 */
#include "hosts/desktop/FramePace.h"

#include "engine/system/Clock.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array kSoftwareRenderers{std::string_view("llvmpipe"), std::string_view("softpipe"),
                                        std::string_view("swrast")};

bool containsIgnoringCase(std::string_view text, std::string_view word)
{
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return !std::ranges::search(text, word, {}, lower, lower).empty();
}

FramePace::Clock::duration intervalFor(std::string_view renderer)
{
    const int framesPerSecond =
        FramePace::isSoftware(renderer) ? FramePace::kSoftwareFramesPerSecond : engine::kStepsPerSecond;
    return std::chrono::duration_cast<FramePace::Clock::duration>(std::chrono::nanoseconds(std::chrono::seconds(1))) /
           framesPerSecond;
}

} // namespace

bool FramePace::isSoftware(std::string_view renderer)
{
    return std::ranges::any_of(kSoftwareRenderers,
                               [renderer](std::string_view name) { return containsIgnoringCase(renderer, name); });
}

FramePace::FramePace(std::string_view renderer) : m_interval(intervalFor(renderer)) {}

FramePace::Clock::time_point FramePace::next(Clock::time_point now)
{
    // With an interval of 33 ms and a last start at 100, a call at 120 gives 133, but a call at
    // 150 gives 150, so lost time never builds up into a burst.
    m_next = std::max(m_next + m_interval, now);
    return m_next;
}
