#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"
#include "engine/system/Clock.h"

#include <algorithm>

namespace engine {

void ActionRunner::step()
{
    // By index, over those there at the start: an action may start others as it runs.
    for (std::size_t i = 0, count = m_playbacks.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        const Playback& playback = *m_playbacks[i];
        const Ref<Node> node = playback.node;
        if (!node || node->isPaused())
            continue;
        if (playback.action->advance(kStepSeconds, playback) && !playback.isStopped())
            node->stopAction(playback.action);
    }
    sweep();
}

void ActionRunner::sweep()
{
    // The stopped actions die after the list is whole again, since what they hold may start others as it goes.
    const auto stopped = std::stable_partition(m_playbacks.begin(), m_playbacks.end(),
                                               [](const auto& each) { return !each->isStopped(); });
    const std::vector dying(stopped, m_playbacks.end());
    m_playbacks.erase(stopped, m_playbacks.end());
}

} // namespace engine
