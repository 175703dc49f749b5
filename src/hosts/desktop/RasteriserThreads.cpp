/*
 * Turns the display's area into a thread count and hands that to the rasteriser through the
 * environment.
 */
#include "hosts/desktop/RasteriserThreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace rasteriser {

unsigned threadsFor(engine::Size pixels, unsigned cores)
{
    const float wanted = std::round(pixels.width * pixels.height / kPixelsForAThread);
    const auto threads = static_cast<unsigned>(std::clamp(wanted, 0.f, 1024.f));
    // A 1920 by 1080 display gives 4.15, so 4 threads. An unknown core count comes as 0, and the
    // upper bound is then still two.
    return std::clamp(threads, kFewestThreads, std::max(cores, kFewestThreads));
}

void chooseThreads(engine::Size display)
{
    const std::string threads = std::to_string(threadsFor(display, std::thread::hardware_concurrency()));
    ::setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

} // namespace rasteriser
