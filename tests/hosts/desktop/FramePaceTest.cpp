#include "hosts/desktop/FramePace.h"
#include "engine/system/StepSchedule.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using engine::StepSchedule;

namespace {

struct Counted {
    int frames = 0;
    int steps = 0;
};

/// Runs the window's loop for ten seconds on a clock of its own: each frame takes the steps that are due, draws for
/// `drawing`, swaps (which waits for the display's next refresh when there is one) and waits for the pace.
Counted tenSeconds(std::string_view renderer, int refreshesPerSecond, FramePace::Clock::duration drawing)
{
    FramePace pace(renderer);
    StepSchedule schedule;
    const FramePace::Clock::time_point start{1h};
    const auto refresh = refreshesPerSecond ? FramePace::Clock::duration(1s) / refreshesPerSecond : 0s;
    Counted counted;
    for (FramePace::Clock::time_point now = start; now < start + 10s; ++counted.frames) {
        counted.steps += schedule.due(now.time_since_epoch().count());
        now += drawing;
        if (refreshesPerSecond)
            now = start + ((now - start) / refresh + 1) * refresh;
        now = pace.next(now);
    }
    return counted;
}

} // namespace

TEST(FramePaceTest, KnowsTheRenderersThatDrawOnTheProcessor)
{
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast", "LLVMpipe"})
        EXPECT_TRUE(FramePace::isSoftware(software)) << software;
    for (const char* card : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 580 (polaris10, LLVM 15.0.6)",
                             "NVIDIA GeForce GTX 1060/PCIe/SSE2", "Mali-G52", ""})
        EXPECT_FALSE(FramePace::isSoftware(card)) << card;
}

// Whatever the rate of frames, the game's logic keeps to 60 steps a second.
TEST(FramePaceTest, ASoftwareRendererDrawsThirtyFramesASecondWhileTheLogicStepsAtSixty)
{
    constexpr auto kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const struct {
        const char* renderer;
        int refreshesPerSecond; ///< 0 where swapping does not wait.
        FramePace::Clock::duration drawing;
        int framesPerSecond;
    } cases[]{
        {kLlvmpipe, 0, 5ms, 30},
        {kLlvmpipe, 60, 5ms, 30},
        {"softpipe", 75, 12ms, 30},
        {kLlvmpipe, 0, 40ms, 25}, // Slower than the pace: as fast as it can.
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 60, 2ms, 60},
        {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6)", 50, 2ms, 50},
        {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6)", 144, 2ms, 60}, // No more frames than steps.
        {"Mali-G52", 0, 2ms, 60},
    };
    for (const auto& [renderer, refreshes, drawing, framesPerSecond] : cases) {
        const Counted counted = tenSeconds(renderer, refreshes, drawing);
        SCOPED_TRACE(testing::Message() << renderer << " at " << refreshes << " Hz");
        EXPECT_NEAR(counted.frames, framesPerSecond * 10, 2);
        EXPECT_NEAR(counted.steps, 600, 2);
    }
}
