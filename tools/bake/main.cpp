/*
 * Runs the baking tool from the command line. run either draws a single picture for `--look` or
 * hands bakeAssets the parsed options, the planners that turn a source into jobs, and one job that
 * belongs to no source. Failures travel up as exceptions and become a message and an exit status
 * in main.
 */
#include "art/Drawings.h"
#include "core/Bake.h"
#include "core/Files.h"
#include "plist/Lists.h"
#include "sound/Sound.h"

#include <iostream>
#include <span>

namespace bake {
namespace {

Job copyJob(const fs::path& source, const std::string& path)
{
    // The job runs after this function has returned, so the lambda captures copies.
    return {.source = source, .recipe = "copy to " + path, .inputs = {source}, .run = [=](const fs::path& folder) {
                writeOutput(folder, path, readFile(source));
            }};
}

std::vector<Job> planVerbatim(const fs::path& source, const fs::path& assets)
{
    // The comparison is purely textual. "verbatim/ui/a.txt" within the assets gives "ui/a.txt"; a
    // source elsewhere in them gives a path that starts with ".." and plans nothing.
    const fs::path path = source.lexically_relative(assets / "verbatim");
    if (*path.begin() == "..")
        return {};
    return {copyJob(source, path)};
}

Options parseOptions(std::span<const std::string> arguments)
{
    Options options{.assets = VANDRELO_SOURCES_DIR, .output = VANDRELO_OUTPUT_DIR, .cache = VANDRELO_CACHE_DIR};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--assets" && hasValue)
            options.assets = arguments[++i];
        else if (arguments[i] == "--output" && hasValue)
            options.output = arguments[++i];
        else if (arguments[i] == "--cache" && hasValue)
            options.cache = arguments[++i];
        else if (fs::exists(arguments[i]))
            options.only.push_back(fs::canonical(arguments[i]));
        else
            throw Error("no such source: " + arguments[i] +
                        "\nusage: bake [--assets DIR] [--output DIR] [--cache DIR] [SOURCE...]"
                        "\n       bake --look DRAWING.svg[#ID] OUT.png [SCALE]");
    }
    // Sources and assets are both made canonical so that one can be expressed relative to the
    // other. It throws if the folder does not exist.
    options.assets = fs::canonical(options.assets);
    return options;
}

bool run(std::span<const std::string> arguments)
{
    // With too few arguments, `--look` falls through to parseOptions, which reports the usage
    // unless a file has that name.
    if (arguments.size() >= 3 && arguments[0] == "--look") {
        look(arguments[1], arguments[2], arguments.size() > 3 ? toNumber(arguments[3]) : 1);
        return true;
    }
    const std::vector<Planner> planners = {
        planVerbatim,
        planDrawing,
        planLists,
        planSound,
    };
    // The path must match `kFont` in Widgets.cpp, which labels refer to.
    return bakeAssets(parseOptions(arguments), planners, {copyJob(VANDRELO_FONT, "fonts/Quicksand-Bold.ttf")});
}

} // namespace
} // namespace bake

int main(int argc, char** argv)
{
    try {
        return bake::run(std::vector<std::string>(argv + 1, argv + argc)) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
