#pragma once

#include "engine/memory/Ref.h"

#include <optional>

namespace engine {

class Node;
struct Playback;

/// A change to a node over time; Actions.h builds them. An action serves one node at a time, reads its start values
/// each time it is started, and can be started again. A new kind overrides `apply`, and `onStart` if it reads any.
class Action : public RefCounted {
public:
    /// A duration of zero or less finishes in the first step.
    explicit Action(float duration = 0.f) { setDuration(duration); }

    float getDuration() const { return m_duration; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // From the runner and from actions that contain others.

    void start(Node& target);
    /// Moves on. Once finished, gives the seconds that it did not need.
    virtual std::optional<float> advance(float seconds, const Playback& playback);
    /// Goes to a share of the duration; an ease may pass 0 and 1.
    virtual void seek(float progress, const Playback& /*playback*/) { apply(progress); }

protected:
    Node& target() const { return *m_target; }
    /// `onStart` may draw a new duration; a sequence honours it.
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

    virtual void onStart() {}
    /// Shows the state at `progress`, from 0 to 1. The last call gets exactly 1.
    virtual void apply(float /*progress*/) {}

private:
    Node* m_target = nullptr;
    float m_duration = 0;
    double m_elapsed = 0;
    int m_tag = -1;
};

/// An action that does its work in one go, when its turn comes.
class InstantAction : public Action {
protected:
    virtual void execute() = 0;

private:
    void apply(float /*progress*/) final { execute(); }
};

} // namespace engine
