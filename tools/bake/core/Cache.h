#pragma once

#include "core/Job.h"

namespace bake {

/// Names a job's result: a digest of its recipe and of the contents of its inputs.
std::string keyOf(const Job& job);

/// The results of jobs, a folder for each key. A result appears whole or not at all, so any number of threads and
/// processes may share one cache.
class Cache {
public:
    explicit Cache(fs::path folder);

    fs::path folderOf(const std::string& key) const { return m_folder / key; }

    /// Runs the job unless its result is there, and says whether it ran.
    bool ensure(const Job& job, const std::string& key) const;

private:
    fs::path m_folder;
};

/// Holds a file's lock against other processes and threads for as long as it lives.
class FileLock {
public:
    explicit FileLock(const fs::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_descriptor;
};

} // namespace bake
