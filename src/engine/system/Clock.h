#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

/// Logic advances in steps of this length, whatever the display's rate.
constexpr int kStepsPerSecond = 60;
constexpr float kStepSeconds = 1.f / kStepsPerSecond;

/// The one source of time: `shared<Clock>()`. It follows the machine until it is made manual.
class Clock {
public:
    /// Since 1970, but never running backwards: for measuring.
    std::chrono::nanoseconds now() const;
    std::int64_t milliseconds() const;
    /// Seconds since 1970, for dates.
    std::time_t calendarTime() const;

    /// From now on time stands at `start` and moves only with the director's steps and with `advance`.
    void makeManual(std::time_t start);
    bool isManual() const { return m_manualTime.has_value(); }
    /// Moves a manual clock on; does nothing to a real one.
    void advance(std::chrono::nanoseconds time);

private:
    std::chrono::nanoseconds m_steadyToCalendar =
        std::chrono::system_clock::now().time_since_epoch() - std::chrono::steady_clock::now().time_since_epoch();
    std::optional<std::chrono::nanoseconds> m_manualTime;
};

} // namespace engine
