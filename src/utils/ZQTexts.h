#pragma once

#include "engine/math/Color.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Texts, lists of texts and small parsers. Part of ZQUtils.
class ZQTexts {
public:
    /// Replaces the first occurrence in place; false when there is none.
    static bool replace(std::string& text, std::string_view from, std::string_view to);
    /// The same on a copy.
    [[nodiscard]] static std::string replace(std::string_view text, std::string_view from, std::string_view to);
    /// Replaces until nothing is left to replace, or in one pass when that would never end. Always true.
    static bool replaceAll(std::string& text, std::string_view from, std::string_view to);

    /// Appends the number in place, padded with zeros to `digits` places.
    static void stringAddInt(std::string& text, int number, int digits);
    /// The same on a copy.
    [[nodiscard]] static std::string stringAddInt(std::string_view text, int number, int digits);

    static bool startWith(std::string_view text, std::string_view prefix);
    /// False when the suffix also occurs earlier in the text.
    static bool endWith(std::string_view text, std::string_view suffix);
    static bool equals(std::string_view a, std::string_view b) { return a == b; }

    /// Appends the pieces; a run of separators counts as one.
    static void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);

    /// The pointers belong to `texts`.
    static std::vector<const char*> vectorToArray(const std::vector<std::string>& texts);
    static void arrayToVector(std::span<const char* const> array, std::vector<std::string>& texts);
    /// Puts the source's texts behind the destination's, or else in front of them.
    static void vectorCopy(std::vector<std::string> source, std::vector<std::string>& destination, bool append);

    /// Reads "{12.5,30}". Without a comma, x and y stay as they are.
    static void parsePositionCString(std::string_view text, float& x, float& y);
    static void parsePositionString(std::string_view text, float& x, float& y) { parsePositionCString(text, x, y); }
    /// Reads "255|128|0"; black without two bars.
    static engine::Color3 parseColorString(std::string_view text);
    /// Appends the numbers of "3,12,7". A field that is no number reads as 0.
    static void parseIntString(std::string_view text, std::vector<int>& numbers);
    /// The number that the text begins with, or 0.
    static int parseInt(std::string_view text);
};
