#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The pieces between any of the separators; empty ones are left out.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n,");

/// Takes a number, and the spaces and commas before it, off the front of a text.
std::optional<double> takeNumber(std::string_view& text);

/// The value of a text that is one number and nothing else. Throws otherwise.
double toNumber(std::string_view text);

/// The values of a text that is a list of numbers. Throws otherwise.
std::vector<double> toNumbers(std::string_view text);

struct Color {
    double red = 1, green = 1, blue = 1, alpha = 1;
};

/// Reads rgb, rrggbb or rrggbbaa, with or without a "#". Throws otherwise.
Color toColor(std::string_view text);

} // namespace bake
