#pragma once

#include "core/Cache.h"

#include <map>

namespace bake {

/// The folder of baked assets, locked while this lives. It remembers where each file came from, so that it copies
/// only what changed and removes what no source makes any more.
class OutputFolder {
public:
    explicit OutputFolder(const fs::path& folder);

    /// Marks the files of the sources for which `isBaked` holds as stale, until they are installed again.
    void expire(const std::function<bool(const std::string& source)>& isBaked);

    /// Copies a job's result in. Throws if another job has made one of its files.
    void install(const std::string& source, const std::string& key, const fs::path& result);

    /// Removes the stale files and saves the record.
    void finish();

private:
    struct Origin {
        std::string source;
        std::string key;
        bool stale = false;
    };

    fs::path m_folder;
    FileLock m_lock;
    std::map<std::string, Origin> m_files;
};

} // namespace bake
