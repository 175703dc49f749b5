#pragma once

#include <string>
#include <string_view>

namespace links {

/// Only https and mailto links are, and only without blanks or control characters.
bool isSafe(std::string_view link);

std::string mailto(std::string_view recipient, std::string_view subject, std::string_view body);

/// Hands a safe link to the desktop's own program, without a shell. False when it could not be started.
bool open(std::string link);

} // namespace links
