#pragma once

#include "engine/memory/Shared.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The saved progress: values by key, kept in one file in the writable folder. A value reads back as soon as it is
/// set, and reaches the disk at the next flush. A missing key, or a garbled value, reads as the fallback.
class UserDefaults {
public:
    /// Loads the progress kept in the writable folder. Without such a folder nothing is loaded or saved.
    UserDefaults();

    bool contains(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::string_view value);

    /// Writes all changes or none. False when that failed: the old file stays, the next flush tries again, and only
    /// the first failure is logged as an error.
    bool flush();

    using Values = std::map<std::string, std::string, std::less<>>;

private:
    void load();

    std::string m_path;
    Values m_values;
    Values m_saved;             ///< What the disk holds.
    std::error_code m_obstacle; ///< Why a damaged file is still in the way; it must not be overwritten.
    bool m_hasReportedFailure = false;
};

inline UserDefaults& userDefaults()
{
    return shared<UserDefaults>();
}

} // namespace engine
