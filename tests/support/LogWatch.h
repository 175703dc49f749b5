#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// Takes the log while it lives, and fails the running test for every error that was not announced.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Announces exactly `times` errors that contain `text`; the test fails if fewer come.
    void expectError(std::string_view text, int times = 1);

    /// Lets any number of errors pass that contain `text`.
    void allowErrors(std::string_view text);

    /// How many lines so far, debug lines included, contain `text`.
    int count(std::string_view text) const;

    /// Forgets the lines counted so far, so that a long run does not keep every line it ever logged.
    void forgetLines();

private:
    void onError(std::string_view text);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_expected;
    std::vector<std::string> m_allowed;
};
