#include "hosts/desktop/Window.h"

#include "engine/storage/Files.h"
#include "hosts/desktop/RasteriserThreads.h"
#include "hosts/desktop/WindowSize.h"
#include "utils/Product.h"

#include <GLES2/gl2.h>

#include <SDL_image.h>
#include <fmt/core.h>

#include <array>

#include <dlfcn.h>
#include <link.h>

using namespace engine;

namespace {

constexpr auto kIconFile = "host/icon.png";
constexpr float kMostOfTheDisplay = 0.9f;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 180;
constexpr int kStencilBits = 8;
constexpr int kChannelBits = 8;

/// With no display SDL falls back on a driver that shows nothing. That will do only when it was asked for.
bool hasDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// Full screen it covers the whole display from the start, so that it does so even where no window manager makes it
/// full screen; otherwise it lies in the middle, at most the game's size and most of the room there is.
SDL_Rect firstPlace(bool fullscreen)
{
    SDL_Rect display{};
    if (fullscreen && SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0)
        return display;
    Size size = kGameSize;
    if (SDL_Rect room{}; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        const float fit = kMostOfTheDisplay * std::min(room.w / kGameSize.width, room.h / kGameSize.height);
        size = kGameSize * std::min(fit, 1.f);
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
            static_cast<int>(size.height)};
}

void askForGles2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, kChannelBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

Size sizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window)
{
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

/// The GL driver that the window loads keeps blocks until the process ends, and is unloaded before the leak check
/// could see that they are still held. Kept loaded, they are not taken for leaks.
void keepLibrariesForTheLeakCheck()
{
#if defined(__SANITIZE_ADDRESS__)
    ::dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                ::dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

} // namespace

Window::Window(bool fullscreen)
{
    m_failure = open(fullscreen);
    keepLibrariesForTheLeakCheck();
}

Window::~Window()
{
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    m_window.reset();
    SDL_Quit();
}

std::string Window::open(bool fullscreen)
{
    // A finger and the mouse must not each pose as the other too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay())
        return "there is no display to open a window on";

    SDL_Rect display{};
    const bool known = SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0;
    rasteriser::chooseThreads(known ? Size{static_cast<float>(display.w), static_cast<float>(display.h)} : kGameSize);

    askForGles2();
    const SDL_Rect place = firstPlace(fullscreen);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window.reset(SDL_CreateWindow(std::string(product::kName).c_str(), place.x, place.y, place.w, place.h, flags));
    if (m_window)
        m_context = SDL_GL_CreateContext(m_window.get());
    if (!m_context)
        return fmt::format("OpenGL ES 2 is not available: {}", SDL_GetError());
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
        m_renderer = name;

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(m_window.get(), kMinimumWidth, kMinimumHeight);
    // No key types anything here, so an input method must not swallow Escape or raise a keyboard.
    SDL_StopTextInput();
    setIcon();
    followSize();
    return {};
}

void Window::setIcon()
{
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(files::fullPath(kIconFile).c_str()),
                                                                        SDL_FreeSurface);
    if (icon)
        SDL_SetWindowIcon(m_window.get(), icon.get());
}

// An X window's pixels are the mouse's points, so the server's answer stands for both.
void Window::followSize()
{
    if (const std::optional<Size> real = sizeOnTheXServer(m_window.get())) {
        m_pixels = m_points = *real;
        return;
    }
    m_pixels = sizeFrom(SDL_GL_GetDrawableSize, m_window.get());
    m_points = sizeFrom(SDL_GetWindowSize, m_window.get());
}

Vec2 Window::toShares(int x, int y) const
{
    return {(x + 0.5f) / m_points.width, (y + 0.5f) / m_points.height};
}

void Window::present()
{
    SDL_GL_SwapWindow(m_window.get());
}

bool Window::keepsPicture()
{
    constexpr float kOneStep = 1.f / 255.f;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const float blue : {0.f, kOneStep}) {
        glClearColor(0.f, 0.f, blue, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        present();
    }
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel[2] == 1;
}
