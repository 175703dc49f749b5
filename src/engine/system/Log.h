#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The platform log. Safe to call from any thread.
namespace engine::log {

enum class Level {
    Debug, ///< Of interest to a developer; dropped unless verbose.
    Error, ///< Something that was asked for is missing, malformed or failed.
};

using Sink = std::function<void(Level, std::string_view tag, std::string_view text)>;

/// Sends every line to `sink` in place of the standard error stream; an empty sink restores that.
void setSink(Sink sink);
void setVerbose(bool verbose);
void write(Level level, std::string_view tag, std::string_view text);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Debug, "vandrelo", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Error, "vandrelo", fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::log
