/*
 * Checks how many threads are picked for a display and a number of cores, and that the pick
 * reaches the environment variable LP_NUM_THREADS only when it is not set yet.
 */
#include "hosts/desktop/RasteriserThreads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using engine::Size;

TEST(RasteriserThreadsTest, FollowTheDisplayWithinTheCores)
{
    // The display sets the wish and the cores cap it: 2560 x 1440 gets 7 of 15 cores but 4 of 4.
    // Two is the floor, even with 1 or 0 cores.
    const struct {
        Size display;
        unsigned cores;
        unsigned threads;
    } cases[]{
        {{1363, 768}, 15, 2},   {{1920, 1080}, 15, 4}, {{2560, 1440}, 15, 7}, {{3840, 2160}, 15, 15},
        {{2560, 1440}, 4, 4},   {{640, 360}, 15, 2},   {{1363, 768}, 1, 2},   {{1363, 768}, 0, 2},
        {{1e9f, 1e9f}, 64, 64}, {{0, 0}, 8, 2},
    };
    for (const auto& [display, cores, threads] : cases)
        EXPECT_EQ(rasteriser::threadsFor(display, cores), threads) << display.width << " x " << display.height;
}

TEST(RasteriserThreadsTest, AChoiceAlreadyMadeStands)
{
    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied, because setenv and unsetenv below may invalidate the pointer that getenv returned.
    const std::string kept = before ? before : "";

    ::setenv("LP_NUM_THREADS", "5", 1);
    rasteriser::chooseThreads({2560, 1440});
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "5");
    ::unsetenv("LP_NUM_THREADS");
    rasteriser::chooseThreads({1363, 768});
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "2");

    if (before)
        ::setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else
        ::unsetenv("LP_NUM_THREADS");
}
