/*
 * Reads and writes whole files in binary, lists folders and computes digests for the rest of the
 * baker. Failures to read or write become an Error that names the path.
 */
#include "core/Files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // On Linux a stream can open a folder without complaint, so folders are refused explicitly.
    if (!file || fs::is_directory(path))
        throw Error("cannot read " + path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

void writeFile(const fs::path& path, std::string_view contents)
{
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << contents;
    // Flushed here because the destructor would swallow a late failure, such as a full disk.
    if (!file.flush())
        throw Error("cannot write " + path.string());
}

void writeOutput(const fs::path& folder, const std::string& path, std::string_view contents)
{
    const fs::path relative = fs::path(path).lexically_normal();
    // Checked after normalising, so "a/../../b" is seen as "../b" and refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        throw Error("\"" + path + "\" is not a path inside the assets");
    // Writing the same bytes again is allowed, which lets several elements share a picture.
    if (fs::exists(folder / relative) && readFile(folder / relative) != contents)
        throw Error(path + " is written twice, with different contents");
    writeFile(folder / relative, contents);
}

std::vector<fs::path> filesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // The order of directory iteration is unspecified; sorting keeps jobs and messages in the same
    // order on every run.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes)
{
    // The length is passed along, so zero bytes do not cut the input short. An empty view may hold
    // a null pointer, hence the "".
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, bytes.empty() ? "" : bytes.data(), std::ssize(bytes)), g_free);
    return text.get();
}

} // namespace bake
