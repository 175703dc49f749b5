#pragma once

#include <filesystem>

/// Where things lie on this machine. Each gives an empty path when it cannot tell.
namespace folders {

/// The baked assets that belong to a program or library, in the build tree or as installed.
std::filesystem::path assetsOf(const std::filesystem::path& binary);

/// The game's folder in the user's XDG data folder.
std::filesystem::path data();

/// The user's pictures folder.
std::filesystem::path pictures();

} // namespace folders
