#pragma once

#include "engine/system/Clock.h"

#include <cstdint>
#include <optional>

namespace engine {

/// Which steps of logic are due by a steady clock: `kStepsPerSecond` a second of its time, however often it is asked,
/// so that the game runs at the same speed whether the window draws 60 frames a second, 30 or some other number.
class StepSchedule {
public:
    /// Rounded up, so that sixty steps are never short of a second.
    static constexpr std::int64_t kStepNanoseconds = 1'000'000'000 / kStepsPerSecond + 1;
    /// A frame that comes later than this many steps takes this many, and the rest of the time is let go.
    static constexpr int kMostStepsInAFrame = 4;

    /// The steps due at `now`, in nanoseconds of the clock. The first call gives one step.
    int due(std::int64_t now);
    /// The next call starts afresh, as after a pause in which no time should be made up.
    void restart() { m_steppedUntil.reset(); }

private:
    std::optional<std::int64_t> m_steppedUntil;
};

} // namespace engine
