#pragma once

#include "engine/scene/Timers.h"

namespace engine {

struct Timer {
    enum class Kind { Update, Interval, Once };

    TimerKey key;
    Kind kind;
    float interval;
    Timers::Callback callback;
    Timers* timers = nullptr; ///< Null once unscheduled.
    int stepsWaited = 0;
};

/// Runs the callbacks of all `Timers` in the order they were scheduled. Only the director and `Timers` talk to it.
class Scheduler {
public:
    void add(std::shared_ptr<Timer> timer);
    void step();
    /// Destroys the timers that were unscheduled.
    void sweep();

private:
    static void tick(Timer& timer);

    std::vector<std::shared_ptr<Timer>> m_updates;
    std::vector<std::shared_ptr<Timer>> m_intervals;
};

} // namespace engine
