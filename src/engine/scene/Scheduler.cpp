#include "engine/scene/Scheduler.h"

#include "engine/system/Clock.h"

#include <algorithm>

namespace engine {
namespace {

// Lets six steps make 0.1 s although neither is exact as a float.
constexpr float kTolerance = 1e-4f;

void dropEnded(std::vector<std::shared_ptr<Timer>>& timers)
{
    // The ended timers die after the list is whole again, since what their callbacks hold may schedule as it goes.
    const auto firstEnded =
        std::stable_partition(timers.begin(), timers.end(), [](auto& timer) { return timer->timers; });
    const std::vector ended(firstEnded, timers.end());
    timers.erase(firstEnded, timers.end());
}

} // namespace

void Scheduler::add(std::shared_ptr<Timer> timer)
{
    (timer->kind == Timer::Kind::Update ? m_updates : m_intervals).push_back(std::move(timer));
}

void Scheduler::step()
{
    // By index, since a tick may add timers: a new update runs in this step, a new interval from the next.
    for (std::size_t i = 0; i < m_updates.size(); ++i) // NOLINT(modernize-loop-convert)
        tick(*m_updates[i]);
    for (std::size_t i = 0, count = m_intervals.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        tick(*m_intervals[i]);
    sweep();
}

void Scheduler::sweep()
{
    dropEnded(m_updates);
    dropEnded(m_intervals);
}

void Scheduler::tick(Timer& timer)
{
    if (!timer.timers || timer.timers->isPaused())
        return;
    const float waited = static_cast<float>(++timer.stepsWaited) / kStepsPerSecond;
    if (waited + kTolerance < timer.interval)
        return;

    const Ref<RefCounted> owner = timer.timers->m_owner;
    timer.stepsWaited = 0;
    if (timer.kind == Timer::Kind::Once)
        timer.timers->unschedule(timer.key);
    timer.callback(waited);
}

} // namespace engine
