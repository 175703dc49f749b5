/*
 * Small parsers for the text of attributes, built on one another: toNumber uses toNumbers, which
 * calls takeNumber until it fails and then looks at what is left. They work on views, and skip and
 * takeNumber shorten the view they are given, so the caller's variable marks how far the reading
 * has come.
 */
#include "svg/Text.h"

#include "core/Job.h"

#include <algorithm>
#include <charconv>

namespace bake {
namespace {

constexpr std::string_view kBlanks = " \t\r\n,";

void skip(std::string_view& text, std::string_view characters)
{
    // If nothing else is left, the search gives npos and the whole text is removed.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(characters)));
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    // Skipping before each piece is what leaves out empty ones: "a,,b " gives "a" and "b", and a
    // text of separators alone gives nothing.
    for (skip(text, separators); !text.empty(); skip(text, separators)) {
        pieces.emplace_back(text.substr(0, text.find_first_of(separators)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::optional<double> takeNumber(std::string_view& text)
{
    skip(text, kBlanks);
    // std::from_chars does not accept a leading plus.
    skip(text, "+");
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On failure the blanks and plus signs are already gone from the text, but nothing else is.
    // toNumbers relies on this to accept blanks at the end.
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

std::vector<double> toNumbers(std::string_view text)
{
    std::vector<double> numbers;
    std::string_view rest = text;
    while (const auto number = takeNumber(rest))
        numbers.push_back(*number);
    // "10-5" is read as 10 and -5. "12px" leaves "px" and is refused, while an empty text is an
    // empty list.
    if (!rest.empty())
        throw Error("expected numbers, not \"" + std::string(text) + "\"");
    return numbers;
}

double toNumber(std::string_view text)
{
    const auto numbers = toNumbers(text);
    if (numbers.size() != 1)
        throw Error("expected one number, not \"" + std::string(text) + "\"");
    return numbers[0];
}

Color toColor(std::string_view text)
{
    std::string digits(text.substr(text.starts_with('#')));
    // "#f80" grows to "ff8800" and then to "ff8800ff", which gives 1, 0.533, 0 and an opaque alpha
    // of 1.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";
    // Also keeps out signs and blanks, which std::stoi would otherwise accept within a channel.
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw Error("expected a colour such as ff8800, not \"" + std::string(text) + "\"");
    const auto channel = [&](size_t index) { return std::stoi(digits.substr(2 * index, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace bake
