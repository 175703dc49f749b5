#pragma once

#include "engine/memory/Shared.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The saved progress: values by key, kept in one file in the writable folder, with a spare copy beside it. A value
/// reads back as soon as it is set, and reaches the disk at the next flush. A missing key, or a garbled value, reads
/// as the fallback.
///
/// One running game at a time saves in a folder. Another that finds the folder in use loads what is there, plays on,
/// and saves nothing, so that neither undoes the other's progress; so does one that cannot tell whether the folder is
/// in use.
class UserDefaults {
public:
    /// Loads the progress kept in the writable folder. Without such a folder nothing is loaded or saved.
    UserDefaults();
    UserDefaults(UserDefaults&&) noexcept;
    UserDefaults& operator=(UserDefaults&&) noexcept;
    ~UserDefaults();

    bool contains(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::string_view value);

    /// Writes all changes or none. False when that failed: the old file stays, the next flush tries again, and only
    /// the first failure is logged as an error.
    /// False, and without a log line, while another running game saves in this folder.
    bool flush();

    /// What the spare copy held for the key when the progress was loaded, if it could be read.
    std::optional<std::string> spareValue(std::string_view key) const;
    /// Keeps the saved file as it is now beside it, as damaged-N, before anything is written over it; once a launch.
    void keepAside();
    /// Whether another running game saves in this folder, or may, so that this one saves nothing.
    bool isFolderInUse() const { return m_isFolderInUse; }

    using Values = std::map<std::string, std::string, std::less<>>;

private:
    struct FolderLock;

    void load();
    void removeWhatAWriteLeft();

    std::string m_path;
    std::string m_loadedFrom; ///< The file, or the copy, that the values came from.
    Values m_values;
    Values m_saved;                ///< What the disk holds.
    std::optional<Values> m_spare; ///< What the spare copy held.
    std::error_code m_obstacle;    ///< Why a damaged file is still in the way; it must not be overwritten.
    std::shared_ptr<FolderLock> m_lock;
    bool m_isFolderInUse = false;
    bool m_hasReportedFailure = false;
    bool m_hasKeptAside = false;
};

inline UserDefaults& userDefaults()
{
    return shared<UserDefaults>();
}

} // namespace engine
