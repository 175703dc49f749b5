#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Image.h"

#include <string_view>

namespace engine {

/// The values are those that layout files use.
enum class TextAlign { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Center = 1, Bottom = 2 };

struct TextStyle {
    float fontSize = 20.f;
    Size box; ///< Lines wrap at its width and are cut at its height; a side of 0 fits the text.
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

/// White UTF-8 text in the game's one font, at `density` pixels to the unit. Empty for an empty text.
Image drawText(std::string_view text, const TextStyle& style, float density);

} // namespace engine
