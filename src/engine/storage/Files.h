#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds and reads assets, and knows where the game may write. A relative path names an asset; an absolute path is
/// used as it stands. The host sets the folders before the game starts; after that, any thread may look up and read.
namespace engine::files {

/// Adds a folder of assets. The folder added last is searched first.
void addAssetFolder(std::string_view folder);

/// Where the file is on disk; empty, and without a log line, when there is no such file.
std::string fullPath(std::string_view path);
bool exists(std::string_view path);

/// The whole file, byte for byte. Logs an error and gives nothing when it is missing or unreadable.
std::optional<std::string> read(std::string_view path);
/// As `read`, without a log line.
std::optional<std::string> readQuietly(std::string_view path);

/// From now on, tells `watcher` the path of each file that is read, as it was asked for, on the thread that reads it;
/// an empty watcher stops that. For tools and tests that list what a screen reads.
void watchReads(std::function<void(std::string_view path)> watcher);

/// The sorted names of the files directly inside a folder; for an asset folder, from all the searched folders.
std::vector<std::string> list(std::string_view folder);

/// Names the folder for saved progress, and creates it if it can.
void setWritableFolder(std::string_view folder);

/// The folder for saved progress, with a closing slash; empty when the host has named none.
std::string writableFolder();

} // namespace engine::files
