#pragma once

#include "engine/render/Image.h"

#include <SDL_surface.h>

#include <memory>

namespace engine {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

/// The premultiplied pixels of a surface of any format; nothing when it is null or too large.
std::optional<Image> toImage(SdlSurface surface);

} // namespace engine
