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

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr auto kFileName = "progress.xml";
constexpr auto kCopySuffix = ".copy";

bool isPresent(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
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
    pugi::xml_document document;
    if (!document.load_file(path.c_str()) || !document.child("progress"))
        return std::nullopt;
    UserDefaults::Values values;
    for (const pugi::xml_node entry : document.child("progress")) {
        if (!entry.attribute("key") || !entry.attribute("value"))
            return std::nullopt;
        values[entry.attribute("key").value()] = entry.attribute("value").value();
    }
    return values;
}

/// Moves a damaged file to a name that is not taken yet.
std::error_code setAside(const std::string& path)
{
    std::string aside;
    for (int number = 1; aside.empty() || isPresent(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    std::error_code error;
    fs::rename(path, aside, error);
    return error;
}

} // namespace

UserDefaults::UserDefaults()
{
    if (const std::string folder = files::writableFolder(); !folder.empty()) {
        m_path = folder + kFileName;
        load();
    }
}

void UserDefaults::load()
{
    for (const std::string& path : {m_path, m_path + kCopySuffix}) {
        if (!isPresent(path))
            continue;
        if (const auto values = readXml(path)) {
            m_values = *values;
            // What was rescued from the copy counts as a change, so that the next flush restores the file.
            if (path == m_path)
                m_saved = m_values;
            return;
        }
        log::error("{}: the saved progress is damaged; setting it aside", path);
        if (const std::error_code error = setAside(path))
            m_obstacle = error;
    }
}

bool UserDefaults::flush()
{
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
