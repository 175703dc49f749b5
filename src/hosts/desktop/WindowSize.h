#pragma once

#include "engine/math/Geometry.h"

#include <SDL.h>

#include <optional>

/// The size in pixels that the window has on the X server, which is not always the size SDL believes it to have: a
/// server without a window manager leaves a window asked for full screen at the size it was made with. Empty where
/// the window is not an X window, or the server does not answer.
std::optional<engine::Size> sizeOnTheXServer(SDL_Window* window);
