/*
 * Finds the assets by probing beside the binary, and the user's folders from XDG settings with
 * defaults under HOME, where an empty path stands for unknown all the way through the helpers.
 */
#include "hosts/common/Folders.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace fs = std::filesystem;

namespace folders {
namespace {

/// Tells our assets from any other folder of that name.
constexpr auto kLandmark = "fonts/Quicksand-Bold.ttf";

/// XDG has relative paths ignored.
fs::path fromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value && fs::path(value).is_absolute() ? value : fs::path();
}

fs::path inHome(const fs::path& relative)
{
    const fs::path home = fromEnvironment("HOME");
    // Joining onto an empty home would give a relative path such as .local/share, which would then
    // depend on the working directory.
    return home.empty() ? home : home / relative;
}

fs::path baseFolder(const char* variable, const fs::path& defaultInHome)
{
    const fs::path chosen = fromEnvironment(variable);
    return chosen.empty() ? inHome(defaultInHome) : chosen;
}

} // namespace

fs::path assetsOf(const fs::path& binary)
{
    std::error_code ignored;
    // canonical follows symbolic links, so a binary started through a link is looked up where it
    // really lies.
    const fs::path folder = fs::canonical(binary, ignored).parent_path();
    for (const char* relative : {VANDRELO_INSTALLED_ASSETS, VANDRELO_BUILT_ASSETS}) {
        if (fs::exists(folder / relative / kLandmark, ignored))
            return fs::canonical(folder / relative, ignored);
    }
    return {};
}

fs::path data()
{
    const fs::path base = baseFolder("XDG_DATA_HOME", ".local/share");
    return base.empty() ? base : base / "vandrelo";
}

fs::path pictures()
{
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME/";

    std::ifstream settings(baseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting))
            continue;
        std::string folder;
        // quoted strips the quotes and undoes backslash escapes: a value written as "$HOME/Bilder"
        // yields $HOME/Bilder, of which inHome gets Bilder.
        std::istringstream(line.substr(kSetting.size())) >> std::quoted(folder);
        if (folder.starts_with(kHome))
            return inHome(folder.substr(kHome.size()));
        if (folder.starts_with('/'))
            return folder;
    }
    return inHome("Pictures");
}

} // namespace folders
