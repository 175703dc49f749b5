/*
 * Collects log lines through the engine's log sink and checks errors against the texts that a test
 * announced. An error uses up one matching announcement, and those left at the end fail the test.
 */
#include "support/LogWatch.h"

#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

LogWatch::LogWatch()
{
    engine::log::setSink([this](engine::log::Level level, std::string_view /*tag*/, std::string_view text) {
        // Still held inside onError, which therefore must neither lock again nor log.
        const std::scoped_lock lock(m_mutex);
        m_lines.emplace_back(text);
        if (level == engine::log::Level::Error)
            onError(text);
    });
}

LogWatch::~LogWatch()
{
    // The sink points to this object, so it has to go before the members do.
    engine::log::setSink({});
    for (const std::string& text : m_expected)
        ADD_FAILURE() << "No error was logged about: " << text;
}

void LogWatch::expectError(std::string_view text, int times)
{
    const std::scoped_lock lock(m_mutex);
    m_expected.insert(m_expected.end(), times, std::string(text));
}

void LogWatch::allowErrors(std::string_view text)
{
    const std::scoped_lock lock(m_mutex);
    m_allowed.emplace_back(text);
}

int LogWatch::count(std::string_view text) const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(
        std::ranges::count_if(m_lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void LogWatch::forgetLines()
{
    const std::scoped_lock lock(m_mutex);
    m_lines = {};
}

void LogWatch::onError(std::string_view text)
{
    const auto matches = [text](const std::string& part) { return text.find(part) != text.npos; };
    // Announcements are tried before allowances. With a text announced twice, a third matching
    // error fails unless it is also allowed.
    if (const auto expected = std::ranges::find_if(m_expected, matches); expected != m_expected.end())
        m_expected.erase(expected);
    else if (std::ranges::none_of(m_allowed, matches))
        ADD_FAILURE() << "Unexpected error in the log: " << text;
}
