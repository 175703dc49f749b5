/*
 * Updates the output folder from finished results, guided by a record of which source and key each
 * file came from. The calls belong in one order: the constructor loads the record, expire() marks
 * files, install() claims them again, and finish() deletes those still marked and saves the
 * record.
 */
#include "core/OutputFolder.h"

#include "core/Files.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace bake {
namespace {

constexpr const char* kRecord = ".baked";

fs::path lockFileIn(const fs::path& folder)
{
    fs::create_directories(folder);
    return folder / ".lock";
}

} // namespace

// The lock is taken before the body reads the record, so no other process can change it in
// between.
OutputFolder::OutputFolder(const fs::path& folder) : m_folder(folder), m_lock(lockFileIn(folder))
{
    std::ifstream record(m_folder / kRecord);
    std::string path;
    // Without a record, as on the first bake, the loop ends at once and nothing is known.
    for (Origin origin; record >> std::quoted(path) >> std::quoted(origin.source) >> origin.key;)
        m_files[path] = origin;
}

void OutputFolder::expire(const std::function<bool(const std::string&)>& isBaked)
{
    for (auto& [path, origin] : m_files)
        origin.stale = isBaked(origin.source);
}

void OutputFolder::install(const std::string& source, const std::string& key, const fs::path& result)
{
    std::string clashes;
    for (const fs::path& file : filesBelow(result)) {
        const std::string path = file.lexically_relative(result);
        Origin& origin = m_files[path];
        // A path new to the map has an empty source. One that is known and not stale was kept, or
        // installed earlier in this bake.
        if (!origin.source.empty() && !origin.stale) {
            clashes += (clashes.empty() ? "" : "; ") + path + " is also made by " + origin.source;
            continue;
        }
        // An unchanged key needs no copy, unless someone has deleted the file.
        if (origin.key != key || !fs::exists(m_folder / path)) {
            // A game that is running must never read half a file.
            writeFile(m_folder / (path + ".new"), readFile(file));
            fs::rename(m_folder / (path + ".new"), m_folder / path);
        }
        // Also clears the stale mark, which saves the file from finish().
        origin = {source, key};
    }
    // Thrown after the loop, so that one message names every clash.
    if (!clashes.empty())
        throw Error(clashes);
}

void OutputFolder::finish()
{
    std::ostringstream record;
    for (const auto& [path, origin] : m_files) {
        if (origin.stale)
            fs::remove(m_folder / path);
        else
            record << std::quoted(path) << ' ' << std::quoted(origin.source) << ' ' << origin.key << '\n';
    }
    writeFile(m_folder / kRecord, record.str());
}

} // namespace bake
