/*
 * Edits, splits and joins texts and reads numbers, positions and colours out of them. The forms
 * that return a text copy it and call the form that works in place, and the integer parsers all go
 * through parseInt(). Malformed numbers raise no error but read as 0.
 */
#include "utils/ZQTexts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr auto npos = std::string_view::npos;

// Copies the text because strtof needs a terminating zero, which a view does not promise.
float parseFloat(std::string_view text)
{
    return std::strtof(std::string(text).c_str(), nullptr);
}

} // namespace

bool ZQTexts::replace(std::string& text, std::string_view from, std::string_view to)
{
    const auto at = text.find(from);
    if (at != npos)
        text.replace(at, from.size(), to);
    return at != npos;
}

std::string ZQTexts::replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string copy(text);
    replace(copy, from, to);
    return copy;
}

bool ZQTexts::replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // Each round searches from the start again, so matches formed by a removal go too: "aabb"
    // without "ab" becomes "ab" and then empty. An empty `from` is found in any `to`, so it takes
    // the other branch and changes nothing.
    if (to.find(from) == npos) {
        while (replace(text, from, to)) {
        }
    } else if (!from.empty()) {
        // The search goes on behind the inserted text, so "aa" with "a" turned into "aa" gives
        // "aaaa" and ends.
        for (auto at = text.find(from); at != npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return true;
}

void ZQTexts::stringAddInt(std::string& text, int number, int digits)
{
    // The width counts the sign and never cuts: -5 to 3 places is "-05", 123 to 2 places is "123".
    // The lower bound of 1 keeps negative widths from fmt, which rejects them.
    text += fmt::format("{:0{}}", number, std::max(digits, 1));
}

std::string ZQTexts::stringAddInt(std::string_view text, int number, int digits)
{
    std::string copy(text);
    stringAddInt(copy, number, digits);
    return copy;
}

bool ZQTexts::startWith(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix);
}

bool ZQTexts::endWith(std::string_view text, std::string_view suffix)
{
    const auto at = text.find(suffix);
    return at != npos && at + suffix.size() == text.size();
}

void ZQTexts::split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces)
{
    for (std::size_t start = 0; start != npos;) {
        // An empty separator gives the whole text as one piece.
        const auto end = separator.empty() ? npos : text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        // Skips any characters contained in the separator, not just whole separators. A leading
        // separator yields an empty first piece, a trailing one yields nothing: ",a,,b," gives "",
        // "a" and "b".
        start = text.find_first_not_of(separator, end);
    }
}

std::vector<const char*> ZQTexts::vectorToArray(const std::vector<std::string>& texts)
{
    std::vector<const char*> array;
    array.reserve(texts.size());
    for (const std::string& text : texts)
        array.push_back(text.c_str());
    return array;
}

void ZQTexts::arrayToVector(std::span<const char* const> array, std::vector<std::string>& texts)
{
    texts.insert(texts.end(), array.begin(), array.end());
}

// The source is taken by value, so a list can be inserted into itself.
void ZQTexts::vectorCopy(std::vector<std::string> source, std::vector<std::string>& destination, bool append)
{
    destination.insert(append ? destination.end() : destination.begin(), source.begin(), source.end());
}

void ZQTexts::parsePositionCString(std::string_view text, float& x, float& y)
{
    const auto comma = text.find(',');
    if (comma == npos)
        return;
    const std::string_view second = text.substr(comma + 1);
    // The first and last characters are dropped without a look at them. In "{12.5,30}" the comma
    // is at 5, so x reads the 4 characters from 1 and y reads "30".
    x = parseFloat(text.substr(1, comma - 1));
    y = parseFloat(second.substr(0, second.size() - 1));
}

engine::Color3 ZQTexts::parseColorString(std::string_view text)
{
    const auto first = text.find('|');
    const auto second = first == npos ? npos : text.find('|', first + 1);
    if (second == npos)
        return {0, 0, 0};
    // Parsing stops at the next bar by itself, so the fields need no end. Only the low eight bits
    // are kept: 256 becomes 0.
    const auto byteAt = [text](std::size_t start) { return static_cast<std::uint8_t>(parseInt(text.substr(start))); };
    return {byteAt(0), byteAt(first + 1), byteAt(second + 1)};
}

void ZQTexts::parseIntString(std::string_view text, std::vector<int>& numbers)
{
    while (!text.empty()) {
        // A field is at least one character long, even if that is a comma.
        const auto comma = text.find(',', 1);
        numbers.push_back(parseInt(text.substr(0, comma)));
        text.remove_prefix(comma == npos ? text.size() : comma + 1);
    }
}

int ZQTexts::parseInt(std::string_view text)
{
    return static_cast<int>(std::strtol(std::string(text).c_str(), nullptr, 10));
}
