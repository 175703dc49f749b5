/*
 * Gives tests their folders on disk and makes writes fail on purpose. The classes act in their
 * constructors and end the effect in their destructors, so scope decides how long it lasts. A
 * ReadOnlyFolder inside a TemporaryFolder has to die first, or its files could not be deleted.
 */
#include "support/Folders.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string bakedAssetsFolder()
{
    return VANDRELO_ASSETS_DIR "/";
}

std::string screensFolder()
{
    fs::create_directories(VANDRELO_SCREENS_DIR);
    return VANDRELO_SCREENS_DIR "/";
}

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "vandrelo-test-XXXXXX")
{
    // mkdtemp replaces the six X in place and needs them at the end, so the slash is added
    // afterwards.
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), m_path);
    m_path += '/';
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TemporaryFolder::prepare(std::string_view file) const
{
    // The file must be relative, as an absolute path would replace the folder here.
    const fs::path full = fs::path(m_path) / file;
    fs::create_directories(full.parent_path());
    return full;
}

void TemporaryFolder::write(std::string_view file, std::string_view content) const
{
    std::ofstream(prepare(file), std::ios::binary) << content;
}

// By default SIGXFSZ ends the process; ignored, it leaves the write to fail with an error.
FullDisk::FullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN))
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_limit = limit.rlim_cur;
    // Only the soft limit drops, so it can be raised again without privileges. A write of 25 bytes
    // to an empty file stores 20, and the next one fails.
    const rlimit small{20, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
}

FullDisk::~FullDisk()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_limit;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Comes after the limit is back, as a write beyond the small limit would otherwise end the
    // process.
    std::signal(SIGXFSZ, m_handler);
}

namespace {

/// Whether the folder's immutable flag could be changed so.
bool setImmutable(const std::string& folder, bool immutable)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    // The flags are read first because the set call replaces them all.
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

} // namespace

// Permissions keep out all but the superuser, and the immutable flag keeps out the superuser too.
ReadOnlyFolder::ReadOnlyFolder(std::string path) : m_path(std::move(path))
{
    fs::permissions(m_path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    m_isImmutable = geteuid() == 0 && setImmutable(m_path, true);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // The flag goes first: while it is set, the permissions cannot be changed.
    if (m_isImmutable)
        setImmutable(m_path, false);
    std::error_code ignored;
    fs::permissions(m_path, fs::perms::owner_write, fs::perm_options::add, ignored);
}

bool ReadOnlyFolder::holds() const
{
    const fs::path probe = fs::path(m_path) / "probe";
    const bool made = std::ofstream(probe).is_open();
    std::error_code ignored;
    fs::remove(probe, ignored);
    return !made;
}
