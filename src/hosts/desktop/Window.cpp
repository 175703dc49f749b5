#include "hosts/desktop/Window.h"

#include "engine/storage/Files.h"
#include "utils/Product.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <array>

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

Size firstSize()
{
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return kGameSize;
    const float fit = kMostOfTheDisplay * std::min(room.w / kGameSize.width, room.h / kGameSize.height);
    return kGameSize * std::min(fit, 1.f);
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

} // namespace

Window::Window(bool fullscreen)
{
    m_failure = open(fullscreen);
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

    askForGles2();
    const Size size = firstSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window.reset(SDL_CreateWindow(std::string(product::kName).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.width), static_cast<int>(size.height), flags));
    if (m_window)
        m_context = SDL_GL_CreateContext(m_window.get());
    if (!m_context)
        return fmt::format("OpenGL ES 2 is not available: {}", SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(m_window.get(), kMinimumWidth, kMinimumHeight);
    // No key types anything here, so an input method must not swallow Escape or raise a keyboard.
    SDL_StopTextInput();
    setIcon();
    return {};
}

void Window::setIcon()
{
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(files::fullPath(kIconFile).c_str()),
                                                                        SDL_FreeSurface);
    if (icon)
        SDL_SetWindowIcon(m_window.get(), icon.get());
}

Letterbox Window::letterbox() const
{
    return Letterbox(sizeFrom(SDL_GL_GetDrawableSize, m_window.get()));
}

Vec2 Window::toShares(int x, int y) const
{
    const Size size = sizeFrom(SDL_GetWindowSize, m_window.get());
    return {(x + 0.5f) / size.width, (y + 0.5f) / size.height};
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
