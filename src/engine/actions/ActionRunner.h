#pragma once

#include "engine/actions/Action.h"

#include <memory>
#include <vector>

namespace engine {

/// One run of an action on a node.
struct Playback {
    Node* node; ///< Null once stopped.
    Ref<Action> action;

    bool isStopped() const { return node == nullptr; }
};

/// Moves all running actions on, in the order they were started. Only the director and `Node` talk to it.
class ActionRunner {
public:
    void add(std::shared_ptr<Playback> playback) { m_playbacks.push_back(std::move(playback)); }
    /// An action started during the step waits for the next.
    void step();
    /// Lets go of the actions that were stopped.
    void sweep();

private:
    std::vector<std::shared_ptr<Playback>> m_playbacks;
};

} // namespace engine
