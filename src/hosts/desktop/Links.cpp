/*
 * Builds mail links and passes links to the desktop's opener as a separate process. open() checks
 * with isSafe() first, so a refused link starts nothing and gives the same false as a failed
 * start.
 */
#include "hosts/desktop/Links.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace links {
namespace {

std::string percentEncoded(std::string_view text)
{
    constexpr std::string_view kPlainMarks = "-._~@";
    std::string encoded;
    for (const char mark : text) {
        // The formatter needs the unsigned value, and std::isalnum is undefined for negative ones.
        // A blank becomes %20, and a two-byte UTF-8 letter becomes two such groups.
        const auto byte = static_cast<unsigned char>(mark);
        if (std::isalnum(byte) || kPlainMarks.find(mark) != std::string_view::npos)
            encoded += mark;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace

bool isSafe(std::string_view link)
{
    const auto isBlankOrControl = [](unsigned char byte) { return byte == ' ' || std::iscntrl(byte); };
    return (link.starts_with("https://") || link.starts_with("mailto:")) &&
           std::ranges::none_of(link, isBlankOrControl);
}

std::string mailto(std::string_view recipient, std::string_view subject, std::string_view body)
{
    return fmt::format("mailto:{}?subject={}&body={}", percentEncoded(recipient), percentEncoded(subject),
                       percentEncoded(body));
}

bool open(std::string link)
{
    std::string program = "xdg-open";
    // The list must end in null, and its pointers are into `program` and `link`, which outlive the
    // spawn call.
    const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (!isSafe(link) || posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    // Waiting on a detached thread collects the child's exit status, so it leaves no zombie and
    // the game does not stall.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace links
