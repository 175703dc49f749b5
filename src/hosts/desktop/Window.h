#pragma once

#include "hosts/desktop/Letterbox.h"

#include <SDL.h>

#include <memory>
#include <string>

/// The game's window with its GL context, which is current for as long as this lives.
class Window {
public:
    explicit Window(bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Why there is no window; empty when there is one.
    const std::string& failure() const { return m_failure; }

    Letterbox letterbox() const;
    /// A mouse position as shares of the window's width and height, which is how touches come.
    engine::Vec2 toShares(int x, int y) const;

    /// Shows what has been drawn.
    void present();

    /// Whether what was drawn is still there after `present`, so that a frame may draw only what changed on it. Found
    /// by showing two black pictures that differ in one step of blue.
    bool keepsPicture();

private:
    std::string open(bool fullscreen);
    void setIcon();

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    SDL_GLContext m_context = nullptr;
    std::string m_failure;
};
