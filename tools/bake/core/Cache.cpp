/*
 * Keeps each job's result in a folder named by a digest of what went into it. A job runs in a
 * scratch folder under a lock for its key, and a rename then publishes the whole result at once.
 */
#include "core/Cache.h"

#include "core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bake {

std::string keyOf(const Job& job)
{
    std::string contents = digest(job.recipe);
    // Each input is digested on its own first, so moving bytes from one file to the next changes
    // the key.
    for (const fs::path& input : job.inputs)
        contents += digest(readFile(input));
    return digest(contents);
}

Cache::Cache(fs::path folder) : m_folder(std::move(folder))
{
    fs::create_directories(m_folder / "work");
}

bool Cache::ensure(const Job& job, const std::string& key) const
{
    if (fs::exists(folderOf(key)))
        return false;
    const FileLock lock(m_folder / "work" / (key + ".lock"));
    // Another worker may have finished the same key while this one waited for the lock.
    if (fs::exists(folderOf(key)))
        return false;

    const fs::path scratch = fs::absolute(m_folder / "work" / key);
    // An interrupted run may have left files here that would end up in the result.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    job.run(scratch);
    // Otherwise the result of the new contents would be kept under the key of the old.
    if (keyOf(job) != key)
        throw Error("changed while it was being baked");
    fs::rename(scratch, folderOf(key));
    return true;
}

FileLock::FileLock(const fs::path& path) : m_descriptor(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666))
{
    if (m_descriptor < 0)
        throw Error("cannot lock " + path.string());
    flock(m_descriptor, LOCK_EX);
}

FileLock::~FileLock()
{
    close(m_descriptor);
}

} // namespace bake
