/*
 * Keeps one owner's timers, at most one to a key, and passes each new one to the shared Scheduler
 * too. The three scheduling calls differ only in the kind and interval that they give to `add`. A
 * timer that leaves the list first has its `timers` pointer cleared, which tells any other holder
 * of it that it no longer has an owner.
 */
#include "engine/scene/Timers.h"

#include "engine/memory/Shared.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

auto findTimer(const std::vector<std::shared_ptr<Timer>>& timers, const TimerKey& key)
{
    return std::ranges::find_if(timers, [&](const auto& timer) { return timer->key == key; });
}

} // namespace

void Timers::scheduleUpdate(TimerKey key, Callback callback)
{
    add({std::move(key), Timer::Kind::Update, 0.f, std::move(callback)});
}

void Timers::schedule(TimerKey key, float interval, Callback callback)
{
    add({std::move(key), Timer::Kind::Interval, interval, std::move(callback)});
}

void Timers::scheduleOnce(TimerKey key, float delay, Callback callback)
{
    add({std::move(key), Timer::Kind::Once, delay, std::move(callback)});
}

void Timers::add(Timer timer)
{
    // For a known key only the interval changes; the first callback and kind stay, and the new
    // callback is dropped.
    if (const auto scheduled = findTimer(m_timers, timer.key); scheduled != m_timers.end()) {
        (*scheduled)->interval = timer.interval;
        return;
    }
    timer.timers = this;
    m_timers.push_back(std::make_shared<Timer>(std::move(timer)));
    shared<Scheduler>().add(m_timers.back());
}

void Timers::unschedule(const TimerKey& key)
{
    if (const auto timer = findTimer(m_timers, key); timer != m_timers.end()) {
        (*timer)->timers = nullptr;
        m_timers.erase(timer);
    }
}

void Timers::unscheduleAll()
{
    // `std::exchange` empties the member before the loop, which then walks a list that nothing
    // else can reach.
    for (const auto& timer : std::exchange(m_timers, {}))
        timer->timers = nullptr;
}

bool Timers::isScheduled(const TimerKey& key) const
{
    return findTimer(m_timers, key) != m_timers.end();
}

} // namespace engine
