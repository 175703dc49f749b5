/*
 * Asks the X server itself for the window's geometry, through the handles that SDL gives out; a
 * build of SDL without X11 answers empty.
 */
#include "hosts/desktop/WindowSize.h"

// Apart from the rest of the host, since X names a type `Window` too.
#include <SDL_syswm.h>

std::optional<engine::Size> sizeOnTheXServer([[maybe_unused]] SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the caller has, and refuses the
    // call when it does not know it.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth) ||
        width == 0 || height == 0)
        return std::nullopt;
    return engine::Size{static_cast<float>(width), static_cast<float>(height)};
#else
    return std::nullopt;
#endif
}
