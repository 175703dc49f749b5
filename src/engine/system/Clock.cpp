/*
 * Measures time on the steady clock plus an offset taken once at construction, or on a manual time
 * once one is set.
 */
#include "engine/system/Clock.h"

namespace engine {

using namespace std::chrono;

nanoseconds Clock::now() const
{
    return m_manualTime ? *m_manualTime : steady_clock::now().time_since_epoch() + m_steadyToCalendar;
}

std::int64_t Clock::milliseconds() const
{
    return duration_cast<std::chrono::milliseconds>(now()).count();
}

std::time_t Clock::calendarTime() const
{
    // Read afresh, so it follows changes to the system clock, unlike `now`.
    return m_manualTime ? duration_cast<seconds>(*m_manualTime).count() : system_clock::to_time_t(system_clock::now());
}

void Clock::makeManual(std::time_t start)
{
    m_manualTime = seconds(start);
}

void Clock::advance(nanoseconds time)
{
    if (m_manualTime)
        *m_manualTime += time;
}

} // namespace engine
