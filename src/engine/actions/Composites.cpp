/*
 * Combines actions into larger ones that share out their time. A sequence hands each step the
 * seconds that the step before did not need, so no time is lost between short steps, while a spawn
 * gives its actions the same seconds and reports the smallest remainder. An ease bends the
 * progress instead, which composites turn back into seconds. A callback inside may start the same
 * action again, so both loops compare the start count after each action they advance and leave the
 * new run's state alone.
 */
#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// An action that hands its time on to others. They cannot be undone, so under an ease it only goes forwards.
class Composite : public Action {
public:
    using Action::Action;

    void seek(float progress, const Playback& playback) override
    {
        // With a duration of 2, progress 0.6, 0.5 and 0.8 advances by 1.2, 0 and 0.4 seconds. The
        // new time is stored before `advance` runs, so a restart from inside keeps its 0.
        const float time = std::max(m_sought, progress * getDuration());
        advance(time - std::exchange(m_sought, time), playback);
    }

protected:
    void onStart() override
    {
        m_sought = 0;
        ++m_starts;
    }

    /// Changes when a callback inside starts the action anew.
    int starts() const { return m_starts; }

private:
    float m_sought = 0;
    int m_starts = 0;
};

/// Runs its steps one after another, `passes` times over.
class Sequence final : public Composite {
public:
    static constexpr int kEndless = std::numeric_limits<int>::max();

    Sequence(std::vector<ActionRef> steps, int passes) : m_steps(std::move(steps)), m_passes(passes)
    {
        std::erase(m_steps, nullptr);
        float pass = 0;
        for (const Action* step : m_steps)
            pass += step->getDuration();
        // This total serves containers and eases; `advance` itself ends by steps and passes, so a
        // step may draw another duration when it starts.
        setDuration(pass * static_cast<float>(passes));
    }

    std::optional<float> advance(float seconds, const Playback& playback) override
    {
        std::optional<float> spare = seconds;
        // With zero passes or fewer no step runs and all the time is handed back.
        while (m_pass < m_passes) {
            const bool fromTheTop = m_next == 0 && !m_stepStarted;
            const float before = *spare;
            spare = advancePass(before, playback);
            // The position stays as it is, so the next call goes on with the same step, or with
            // the first one after a restart.
            if (!spare)
                return std::nullopt;
            m_next = 0;
            if (m_passes != kEndless)
                ++m_pass;
            // An endless pass that began at its first step and used no time would repeat within
            // this call for ever, so it waits for the next one. A pass resumed midway is exempt,
            // since only its instant steps may have been left.
            const bool wouldSpin = m_passes == kEndless && fromTheTop && *spare >= before;
            if (m_pass < m_passes && (wouldSpin || playback.isStopped()))
                return std::nullopt;
        }
        return spare;
    }

private:
    void onStart() override
    {
        Composite::onStart();
        m_pass = 0;
        m_next = 0;
        m_stepStarted = false;
    }

    std::optional<float> advancePass(float seconds, const Playback& playback)
    {
        const int start = starts();
        std::optional<float> spare = seconds;
        for (; m_next < m_steps.size(); ++m_next, m_stepStarted = false) {
            Action& step = *m_steps[m_next];
            // A stopped run still makes the instant steps that follow directly, but halts at the
            // first that takes time.
            if (playback.isStopped() && step.getDuration() > 0)
                return std::nullopt;
            if (!std::exchange(m_stepStarted, true))
                step.start(target());
            spare = step.advance(*spare, playback);
            // After a restart `m_next` is 0 again; returning skips the loop's increment, which
            // would pass over the first step.
            if (!spare || starts() != start)
                return std::nullopt;
        }
        return spare;
    }

    std::vector<ActionRef> m_steps;
    int m_passes;
    int m_pass = 0;
    std::size_t m_next = 0;
    bool m_stepStarted = false;
};

class Spawn final : public Composite {
public:
    explicit Spawn(std::vector<ActionRef> actions) : m_actions(std::move(actions))
    {
        std::erase(m_actions, nullptr);
        for (const Action* action : m_actions)
            setDuration(std::max(getDuration(), action->getDuration()));
    }

    std::optional<float> advance(float seconds, const Playback& playback) override
    {
        const int start = starts();
        float leastSpare = seconds;
        // Goes over a copy, because finished actions leave the list during the loop.
        for (Action* action : std::vector(m_unfinished)) {
            const std::optional<float> spare = action->advance(seconds, playback);
            // The restart has refilled the list, and erasing this action below would drop it from
            // the new run.
            if (starts() != start)
                return std::nullopt;
            if (spare) {
                // The action that ends last decides: with 0.04 and 0.01 seconds over, 0.01 is left
                // for what follows.
                leastSpare = std::min(leastSpare, *spare);
                std::erase(m_unfinished, action);
            }
        }
        return m_unfinished.empty() ? std::optional(leastSpare) : std::nullopt;
    }

    // Actions of one length can follow an ease all the way, its overshoot too.
    void seek(float progress, const Playback& playback) override
    {
        if (!std::ranges::all_of(m_actions, [&](Action* action) { return action->getDuration() == getDuration(); }))
            return Composite::seek(progress, playback);
        for (Action* action : m_actions)
            action->seek(progress, playback);
    }

private:
    void onStart() override
    {
        Composite::onStart();
        m_unfinished.assign(m_actions.begin(), m_actions.end());
        for (Action* action : m_actions)
            action->start(target());
    }

    std::vector<ActionRef> m_actions;
    // Borrowed from `m_actions`, which keeps them alive.
    std::vector<Action*> m_unfinished;
};

class Eased final : public Action {
public:
    Eased(Curve curve, ActionRef action)
        : Action(action->getDuration()), m_curve(std::move(curve)), m_action(std::move(action))
    {}

    // The inherited `advance` keeps the time and calls this with even progress.
    void seek(float progress, const Playback& playback) override { m_action->seek(m_curve(progress), playback); }

private:
    void onStart() override
    {
        m_action->start(target());
        // The inner action may have drawn a new duration as it started.
        setDuration(m_action->getDuration());
    }

    Curve m_curve;
    ActionRef m_action;
};

} // namespace

ActionRef sequence(std::vector<ActionRef> steps)
{
    return make<Sequence>(std::move(steps), 1);
}

ActionRef spawn(std::vector<ActionRef> actions)
{
    return make<Spawn>(std::move(actions));
}

ActionRef repeat(ActionRef action, int times)
{
    // A null action leaves no steps: a counted repeat then finishes at once, and an endless one
    // never does.
    return make<Sequence>(std::vector{std::move(action)}, times);
}

ActionRef forever(ActionRef action)
{
    return repeat(std::move(action), Sequence::kEndless);
}

ActionRef eased(Ease ease, ActionRef action)
{
    return eased([ease](float time) { return easedProgress(ease, time); }, std::move(action));
}

ActionRef eased(Curve curve, ActionRef action)
{
    return action ? make<Eased>(std::move(curve), std::move(action)) : nullptr;
}

ActionRef tagged(int tag, ActionRef action)
{
    if (action)
        action->setTag(tag);
    return action;
}

ActionRef after(float seconds, std::function<void()> callback)
{
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace engine
