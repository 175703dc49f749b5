#pragma once

#include <span>
#include <string>
#include <string_view>

/// What the command line asks for.
struct Options {
    /// `arguments` are without the program's name.
    static Options parse(std::span<const std::string_view> arguments);
    static std::string_view usage();

    bool fullscreen = false;
    bool verbose = false;
    bool version = false;
    bool help = false;
    std::string dataFolder;
    std::string mistake; ///< What is wrong with the command line; empty when nothing is.
};
