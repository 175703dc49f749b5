// The yardstick for the game's memory and start-up: the game's own window and GL context, cleared and shown for two
// seconds, with nothing of the game in them. It says when its first frame is on the screen.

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
    configureAllocator();
    constexpr int kFrames = 120;
    long peak = 0;
    {
        Window window(false);
        if (!window.failure().empty()) {
            fmt::print(stderr, "empty-window: {}\n", window.failure());
            return EXIT_FAILURE;
        }
        bool quit = false;
        for (int frame = 0; frame < kFrames && !quit; ++frame) {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                quit = quit || event.type == SDL_QUIT;
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            window.present();
            if (frame == 0) {
                fmt::print("the window is on the screen\n");
                std::fflush(stdout);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        peak = Status::now().peak;
    }
    fmt::print("empty window: peak {} kB\n", peak);
    return EXIT_SUCCESS;
}
