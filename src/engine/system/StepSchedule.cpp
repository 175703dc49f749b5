#include "engine/system/StepSchedule.h"

namespace engine {

int StepSchedule::due(std::int64_t now)
{
    const std::int64_t lag = now - m_steppedUntil.value_or(now - kStepNanoseconds);
    // Rounds to the nearest step, so that a 60 Hz display's jitter does not give some frames none and others two.
    const std::int64_t steps = (lag + kStepNanoseconds / 2) / kStepNanoseconds;
    if (steps > kMostStepsInAFrame) {
        m_steppedUntil = now;
        return kMostStepsInAFrame;
    }
    m_steppedUntil = now - lag + steps * kStepNanoseconds;
    return static_cast<int>(steps);
}

} // namespace engine
