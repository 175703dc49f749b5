#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"
#include "engine/system/Clock.h"

#include <algorithm>

namespace engine {

void ActionRunner::step()
{
    for (std::size_t i = 0, count = m_playbacks.size(); i < count; ++i) {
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
    const auto stopped =
        std::ranges::stable_partition(m_playbacks, [](const auto& each) { return !each->isStopped(); });
    const std::vector dying(stopped.begin(), stopped.end());
    m_playbacks.erase(stopped.begin(), stopped.end());
}

} // namespace engine
