#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {
namespace {

// Lets sixty steps make a second although a step is not exact as a float.
constexpr double kTolerance = 1e-4;

} // namespace

void Action::start(Node& target)
{
    m_target = &target;
    m_elapsed = 0;
    onStart();
}

std::optional<float> Action::advance(float seconds, const Playback& playback)
{
    m_elapsed += seconds;
    const double spare = m_elapsed - m_duration;
    if (spare < -kTolerance) {
        seek(static_cast<float>(m_elapsed / m_duration), playback);
        return std::nullopt;
    }
    seek(1.f, playback);
    return static_cast<float>(std::max(0., spare));
}

} // namespace engine
