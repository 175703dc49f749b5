#include "engine/storage/UserDefaults.h"

#include "engine/storage/AtomicWrite.h"
#include "engine/storage/Files.h"
#include "engine/system/Log.h"

#include <pugixml.hpp>

#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr auto kFileName = "progress.xml";
constexpr auto kCopySuffix = ".copy";
constexpr auto kLockName = "progress.lock";

bool isPresent(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool isRegularFile(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// The bytes of a regular file. A pipe, a device or a folder in its place is not opened for reading, and one that
/// takes its place meanwhile gives nothing rather than a wait.
std::optional<std::string> regularFileBytes(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    if (struct stat status{}; ::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace();
        char buffer[8192];
        for (ssize_t count = 0; (count = ::read(file, buffer, sizeof buffer)) != 0;) {
            if (count > 0) {
                bytes->append(buffer, static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                bytes.reset();
                break;
            }
        }
    }
    ::close(file);
    return bytes;
}

std::string toXml(const UserDefaults::Values& values)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("progress");
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

std::optional<UserDefaults::Values> readXml(const std::string& path)
{
    const std::optional<std::string> bytes = regularFileBytes(path);
    pugi::xml_document document;
    if (!bytes || !document.load_buffer(bytes->data(), bytes->size()) || !document.child("progress"))
        return std::nullopt;
    UserDefaults::Values values;
    for (const pugi::xml_node entry : document.child("progress")) {
        if (!entry.attribute("key") || !entry.attribute("value"))
            return std::nullopt;
        values[entry.attribute("key").value()] = entry.attribute("value").value();
    }
    return values;
}

/// The first name for a damaged file that is not taken yet.
std::string asideName(const std::string& path)
{
    std::string aside;
    for (int number = 1; aside.empty() || isPresent(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    return aside;
}

/// Moves a damaged file to a name that is not taken yet.
std::error_code setAside(const std::string& path)
{
    std::error_code error;
    fs::rename(path, asideName(path), error);
    return error;
}

} // namespace

/// The hold of one running game on a folder. The copies of the progress that one game makes one after another, as a
/// restart does, share it.
struct UserDefaults::FolderLock {
    explicit FolderLock(int descriptor) : descriptor(descriptor) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    /// Null while another running game holds the folder, and while it cannot be told whether one does; then `doubt`
    /// says why.
    static std::shared_ptr<FolderLock> take(const std::string& folder, std::error_code& doubt)
    {
        static std::map<std::string, std::weak_ptr<FolderLock>> held;
        std::weak_ptr<FolderLock>& entry = held[folder];
        // A process forked from a game is another game.
        if (auto lock = entry.lock(); lock && lock->owner == ::getpid())
            return lock;
        const std::string path = folder + kLockName;
        // Only a file can be locked, and a folder in its place would stop every game from taking it.
        if (isPresent(path) && !isRegularFile(path)) {
            log::error("{}: the lock of the saved progress is not a file; setting it aside", path);
            if (const std::error_code error = setAside(path); error && isPresent(path) && !isRegularFile(path)) {
                doubt = error;
                return nullptr;
            }
        }
        int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        std::error_code error = descriptor < 0 ? lastError() : std::error_code();
        // A lock file that this game may not write to still locks.
        if (error == std::errc::permission_denied && isPresent(path)) {
            descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            error = descriptor < 0 ? lastError() : std::error_code();
        }
        if (descriptor < 0) {
            // A folder that takes no files is reported by the first flush that fails.
            if (!isPresent(path))
                return std::make_shared<FolderLock>(-1);
            doubt = error;
            return nullptr;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            error = lastError();
            ::close(descriptor);
            if (error != std::errc::operation_would_block)
                doubt = error;
            return nullptr;
        }
        auto lock = std::make_shared<FolderLock>(descriptor);
        entry = lock;
        return lock;
    }

    int descriptor;
    pid_t owner = ::getpid();
};

UserDefaults::UserDefaults()
{
    const std::string folder = files::writableFolder();
    if (folder.empty())
        return;
    m_path = folder + kFileName;
    std::error_code doubt;
    m_lock = FolderLock::take(folder, doubt);
    m_isFolderInUse = !m_lock;
    if (doubt) {
        log::error("{}: cannot tell whether another copy of the game saves here ({}); this one will save nothing",
                   folder, doubt.message());
    } else if (m_isFolderInUse) {
        log::error("{}: another copy of the game is running and saves here; this one will save nothing", folder);
    } else {
        removeWhatAWriteLeft();
    }
    load();
}

// What a write cut short left behind goes. Anything but a file in a temporary's place would stop every write, and is
// set aside as it is for the progress itself.
void UserDefaults::removeWhatAWriteLeft()
{
    for (const std::string& path : {m_path + ".tmp", m_path + kCopySuffix + ".tmp"}) {
        if (!isPresent(path))
            continue;
        std::error_code error;
        if (fs::is_regular_file(fs::symlink_status(path, error))) {
            fs::remove(path, error);
            continue;
        }
        log::error("{}: the temporary of the saved progress is not a file; setting it aside", path);
        if (const std::error_code stuck = setAside(path))
            log::error("{}: cannot set it aside: {}", path, stuck.message());
    }
}

UserDefaults::UserDefaults(UserDefaults&&) noexcept = default;
UserDefaults& UserDefaults::operator=(UserDefaults&&) noexcept = default;
UserDefaults::~UserDefaults() = default;

void UserDefaults::load()
{
    const std::string copy = m_path + kCopySuffix;
    // Nothing but a file is read, or written over, in the places of the progress and of its copy.
    for (const std::string& path : {m_path, copy}) {
        if (!isPresent(path) || isRegularFile(path) || m_isFolderInUse)
            continue;
        log::error("{}: the saved progress is not a file; setting it aside", path);
        if (const std::error_code error = setAside(path))
            m_obstacle = error;
    }
    if (isPresent(copy))
        m_spare = readXml(copy);
    for (const std::string& path : {m_path, copy}) {
        if (!isPresent(path))
            continue;
        if (const auto values = readXml(path)) {
            m_values = *values;
            m_loadedFrom = path;
            // What was rescued from the copy counts as a change, so that the next flush restores the file.
            if (path == m_path)
                m_saved = m_values;
            return;
        }
        // Another running game's files are its own to mend.
        if (m_isFolderInUse)
            continue;
        log::error("{}: the saved progress is damaged; setting it aside", path);
        if (const std::error_code error = setAside(path))
            m_obstacle = error;
    }
}

std::optional<std::string> UserDefaults::spareValue(std::string_view key) const
{
    if (!m_spare)
        return std::nullopt;
    const auto entry = m_spare->find(key);
    return entry == m_spare->end() ? std::nullopt : std::optional(entry->second);
}

void UserDefaults::keepAside()
{
    if (m_loadedFrom.empty() || m_isFolderInUse || std::exchange(m_hasKeptAside, true))
        return;
    std::error_code error;
    fs::copy_file(m_loadedFrom, asideName(m_loadedFrom), error);
    if (error) {
        log::error("{}: cannot keep the damaged progress aside: {}", m_loadedFrom, error.message());
        // Rather than write over the only record of it.
        m_obstacle = error;
    }
}

bool UserDefaults::flush()
{
    if (m_isFolderInUse)
        return false;
    if (m_path.empty() || m_values == m_saved)
        return true;
    const std::string xml = toXml(m_values);
    if (const std::error_code error = m_obstacle ? m_obstacle : writeAtomically(m_path, xml)) {
        if (!std::exchange(m_hasReportedFailure, true))
            log::error("{}: cannot save the progress: {}", m_path, error.message());
        return false;
    }
    m_saved = m_values;
    if (const std::error_code error = writeAtomically(m_path + kCopySuffix, xml))
        log::debug("{}: cannot keep a spare copy: {}", m_path, error.message());
    return true;
}

bool UserDefaults::contains(std::string_view key) const
{
    return m_values.contains(key);
}

int UserDefaults::getInt(std::string_view key, int fallback) const
{
    const std::string text = getString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const
{
    const std::string text = getString(key);
    return text == "true" || (text != "false" && fallback);
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const
{
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? std::string(fallback) : entry->second;
}

void UserDefaults::setInt(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

void UserDefaults::setBool(std::string_view key, bool value)
{
    setString(key, value ? "true" : "false");
}

void UserDefaults::setString(std::string_view key, std::string_view value)
{
    m_values[std::string(key)] = value;
}

} // namespace engine
