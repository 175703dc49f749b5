/*
 * Hands each line to the installed sink or, without one, prints it to standard error.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

std::mutex s_mutex;
Sink s_sink;
bool s_verbose = false;

} // namespace

void setSink(Sink sink)
{
    const std::scoped_lock lock(s_mutex);
    s_sink = std::move(sink);
}

void setVerbose(bool verbose)
{
    const std::scoped_lock lock(s_mutex);
    s_verbose = verbose;
}

void write(Level level, std::string_view tag, std::string_view text)
{
    // Held while the sink runs, so a sink must not log: the mutex is not recursive.
    const std::scoped_lock lock(s_mutex);
    // A sink gets debug lines too; `s_verbose` filters only standard error.
    if (s_sink)
        s_sink(level, tag, text);
    else if (level == Level::Error || s_verbose)
        std::fputs(fmt::format("{}: {}\n", tag, text).c_str(), stderr);
}

} // namespace engine::log
