/*
 * Maps the paths that the game uses to places on disk, and reads or lists what is there. An
 * absolute path stands for itself, while a relative one is tried in each asset folder, the latest
 * added first. fullPath picks the first regular file among these candidates, and both read
 * functions build on it. They tell the watcher before they look, so it also hears of files that do
 * not exist.
 */
#include "engine/storage/Files.h"

#include "engine/memory/Shared.h"
#include "engine/system/Log.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace engine::files {
namespace {

struct Folders {
    std::vector<fs::path> assets; ///< In the order in which they are searched.
    std::string writable;
    std::function<void(std::string_view)> watcher;
};

fs::path absolute(std::string_view path)
{
    std::error_code ignored;
    return fs::absolute(path, ignored);
}

/// The places on disk that a path may stand for, best first. An asset's path stays inside its folder.
std::vector<fs::path> candidates(std::string_view path)
{
    if (path.starts_with('/'))
        return {path};
    std::vector<fs::path> places;
    for (const fs::path& folder : shared<Folders>().assets) {
        // Works on the text of the path alone. In the folder /a, "x/../b" becomes /a/b and is
        // kept, while "../b" becomes /b, which is "../b" relative to the folder and is left out.
        const fs::path place = (folder / path).lexically_normal();
        if (const fs::path inside = place.lexically_relative(folder); !inside.empty() && *inside.begin() != "..")
            places.push_back(place);
    }
    return places;
}

std::optional<std::string> bytesAt(const std::string& place)
{
    std::error_code error;
    const auto size = fs::file_size(place, error);
    std::string bytes(error ? 0 : size, '\0');
    // Reading fewer bytes than the size taken above also fails, so a file that shrinks in between
    // gives nothing rather than a part. An empty file gives an empty string.
    if (error || !std::ifstream(place, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

} // namespace

void addAssetFolder(std::string_view folder)
{
    auto& assets = shared<Folders>().assets;
    // Goes to the front, so a file found in several folders comes from the one added last. The
    // absolute form keeps its meaning if the working directory changes.
    assets.insert(assets.begin(), absolute(folder));
}

std::string fullPath(std::string_view path)
{
    std::error_code ignored;
    for (const fs::path& place : candidates(path)) {
        if (fs::is_regular_file(place, ignored))
            return place;
    }
    return {};
}

bool exists(std::string_view path)
{
    return !fullPath(path).empty();
}

namespace {

void tellWatcher(std::string_view path)
{
    if (const auto& watcher = shared<Folders>().watcher)
        watcher(path);
}

} // namespace

std::optional<std::string> read(std::string_view path)
{
    tellWatcher(path);
    const std::string place = fullPath(path);
    if (place.empty()) {
        log::error("{}: no such file", path);
        return std::nullopt;
    }
    std::optional<std::string> bytes = bytesAt(place);
    if (!bytes)
        log::error("{}: cannot be read", path);
    return bytes;
}

std::optional<std::string> readQuietly(std::string_view path)
{
    tellWatcher(path);
    const std::string place = fullPath(path);
    return place.empty() ? std::nullopt : bytesAt(place);
}

void watchReads(std::function<void(std::string_view path)> watcher)
{
    shared<Folders>().watcher = std::move(watcher);
}

std::vector<std::string> list(std::string_view folder)
{
    // The set lists a name once even if several folders have it, and puts the names in order.
    std::set<std::string> names;
    for (const fs::path& place : candidates(folder)) {
        std::error_code error;
        // With an error code, a folder that cannot be opened gives the end iterator instead of an
        // exception, and the search moves on.
        for (fs::directory_iterator entry(place, error), end; entry != end; entry.increment(error)) {
            if (entry->is_regular_file(error))
                names.insert(entry->path().filename());
        }
    }
    return {names.begin(), names.end()};
}

void setWritableFolder(std::string_view folder)
{
    // A folder that cannot be made is reported by whoever first fails to write there.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Appending an empty name adds a trailing separator, so /save becomes /save/ and a file name
    // can be joined directly.
    shared<Folders>().writable = absolute(folder) / "";
}

std::string writableFolder()
{
    return shared<Folders>().writable;
}

} // namespace engine::files
