#pragma once

#include "engine/memory/Ref.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

/// Tells one of an owner's timers from the others: a name, or the member function that it calls.
class TimerKey {
public:
    TimerKey(const char* name) : m_bytes(name) {}

    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method) : m_bytes(sizeof method, '\0')
    {
        std::memcpy(m_bytes.data(), &method, sizeof method);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::string m_bytes;
};

struct Timer;

/// The scheduled callbacks of one owner, which end with it. Every node has one; anything else can keep one as a member.
/// Scheduling a key that is already scheduled neither doubles nor restarts it. A callback may unschedule anything.
class Timers {
public:
    /// Gets the seconds since its own last call, pauses left out.
    using Callback = std::function<void(float seconds)>;

    /// `owner`, if any, is kept alive through each callback.
    explicit Timers(RefCounted* owner = nullptr) : m_owner(owner) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { unscheduleAll(); }

    /// Calls in every step, before the interval timers. One scheduled during that pass runs in it.
    void scheduleUpdate(TimerKey key, Callback callback);
    /// Calls whenever `interval` seconds have passed; in every step for 0.
    void schedule(TimerKey key, float interval, Callback callback);
    /// Calls once. The key is free again when the callback runs.
    void scheduleOnce(TimerKey key, float delay, Callback callback);

    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

private:
    friend class Scheduler;

    void add(Timer timer);

    RefCounted* m_owner;
    bool m_paused = false;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

} // namespace engine
