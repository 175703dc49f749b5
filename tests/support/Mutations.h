#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Damaged copies of a text file: cut short, with a character lost, and with each number made absurd.
inline std::vector<std::string> mutationsOf(std::string_view text)
{
    constexpr std::string_view kDigits = "0123456789.";
    std::vector<std::string> copies;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 7 == 0)
            copies.emplace_back(text.substr(0, i));
        if (i % 3 == 0)
            copies.push_back(std::string(text).erase(i, 1));
    }
    for (std::size_t at = text.find_first_of(kDigits); at != text.npos; at = text.find_first_of(kDigits, at)) {
        const std::size_t end = text.find_first_not_of(kDigits, at);
        for (const char* number : {"0", "-7", "1e-30", "3e38", "1e999", "2147483647", "null"})
            copies.push_back(std::string(text).replace(at, end - at, number));
        at = end;
    }
    return copies;
}
