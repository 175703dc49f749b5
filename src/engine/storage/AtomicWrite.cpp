/*
 * Replaces a file by writing the bytes to a temporary neighbour, syncing that to disk and renaming
 * it over the target, under a lock on the folder. The rename swaps the two in one step, so a
 * reader finds the old content or the new.
 */
#include "engine/storage/AtomicWrite.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_number(::open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (isOpen())
            ::close(m_number);
    }

    bool isOpen() const { return m_number >= 0; }
    int number() const { return m_number; }

private:
    int m_number;
};

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const std::string& path, std::string_view bytes)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen())
        return lastError();
    // A write may take fewer bytes than offered: if 60 of 100 go through, the next pass offers the
    // other 40. An interrupted call is repeated.
    while (!bytes.empty()) {
        const auto written = ::write(file.number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return lastError();
    }
    // Has to succeed before the rename, or a power failure could leave the final name on a file
    // without its content.
    return ::fsync(file.number()) == 0 ? std::error_code{} : lastError();
}

} // namespace

std::error_code writeAtomically(const std::string& path, std::string_view bytes)
{
    // Stays open to the end, because closing it releases the lock.
    const Descriptor folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen())
        return lastError();
    // Two running copies of the game would otherwise write into the same temporary file.
    ::flock(folder.number(), LOCK_EX);

    const std::string temporary = path + ".tmp";
    std::error_code error = writeToDisk(temporary, bytes);
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = lastError();
    if (error)
        ::unlink(temporary.c_str());
    else
        ::fsync(folder.number());
    return error;
}

} // namespace engine
