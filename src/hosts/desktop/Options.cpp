/*
 * Reads the command line into an Options value and holds the help text. Errors are not thrown: the
 * first one is put into `mistake`, which the caller has to look at.
 */
#include "hosts/desktop/Options.h"

#include <fmt/core.h>

Options Options::parse(std::span<const std::string_view> arguments)
{
    Options options;
    // Stops at the first mistake, so a later argument cannot replace its message.
    for (auto next = arguments.begin(); next != arguments.end() && options.mistake.empty();) {
        // `next` already points past the option here, so --data-dir can check for its folder and
        // then consume it. When that option is repeated, the last folder counts.
        const std::string_view argument = *next++;
        if (argument == "--fullscreen")
            options.fullscreen = true;
        else if (argument == "--verbose")
            options.verbose = true;
        else if (argument == "--version")
            options.version = true;
        else if (argument == "--help")
            options.help = true;
        else if (argument != "--data-dir")
            options.mistake = fmt::format("unknown option '{}'", argument);
        else if (next == arguments.end() || next->empty())
            options.mistake = "--data-dir needs a folder";
        else
            options.dataFolder = *next++;
    }
    return options;
}

std::string_view Options::usage()
{
    return R"(Usage: vandrelo [OPTION]...
A game for children of three to six: be the doctor of the forest's animals.

  --fullscreen    fill the screen
  --data-dir DIR  keep the progress in DIR (default: ~/.local/share/vandrelo)
  --verbose       print the debug log
  --version       print the version
  --help          print this text

Play with the left mouse button or a touch screen. Escape goes back.
)";
}
