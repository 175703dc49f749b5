// The yardstick for the game's memory: the game's own window and GL context, cleared and shown for two seconds, with
// nothing of the game in them.

#include "Status.h"
#include "hosts/desktop/Allocator.h"
#include "hosts/desktop/Window.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <thread>

int main()
{
    returnLargeBlocksWhenFreed();
    constexpr int kFrames = 120;
    long peak = 0;
    {
        Window window(false);
        if (!window.failure().empty()) {
            fmt::print(stderr, "empty-window: {}\n", window.failure());
            return EXIT_FAILURE;
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            SDL_PumpEvents();
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            window.present();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        peak = Status::now().peak;
    }
    fmt::print("empty window: peak {} kB\n", peak);
    return EXIT_SUCCESS;
}
