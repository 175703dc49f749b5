/*
 * A command line tool that draws one baked asset into an image file. The path's extension picks
 * between a layout and a contact sheet, and the options are read accordingly. The exit code is 0
 * only if a picture was drawn and saved.
 */
#include "Preview.h"

#include "engine/memory/Shared.h"
#include "engine/storage/Files.h"
#include "support/OffscreenContext.h"

#include <iostream>

namespace {

constexpr const char* kUsage = "usage: preview game/json/LAYOUT.json OUT.png [--areas] [--all]\n"
                               "       preview game/skeleton/SKELETON OUT.png [--skin=NAME] [ANIMATION...]\n";

engine::Image draw(const std::string& path, std::vector<std::string> options)
{
    if (path.ends_with(".json"))
        return preview::drawLayout(
            path, {.areas = std::erase(options, "--areas") > 0, .all = std::erase(options, "--all") > 0});
    constexpr std::string_view kSkin = "--skin=";
    std::string skin;
    for (const std::string& option : options)
        if (option.starts_with(kSkin))
            skin = option.substr(kSkin.size());
    // What remains is passed on as animation names, so the skin must be taken out: "--skin=red
    // walk run" leaves "walk" and "run".
    std::erase(options, std::string(kSkin) + skin);
    return preview::drawContactSheet(path, options, skin);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << kUsage;
        return 1;
    }
    // Must exist before anything is drawn, and lasts until main returns, so resetShared still runs
    // with a context.
    const OffscreenContext context(1, 1);
    engine::files::addAssetFolder(VANDRELO_ASSETS_DIR);
    const engine::Image image = draw(argv[1], {argv + 3, argv + argc});
    engine::resetShared();
    // An empty picture is not saved, so an existing output file is left as it was.
    return !image.empty() && image.save(argv[2]) ? 0 : 1;
}
