#pragma once

#include "engine/memory/Shared.h"
#include "engine/system/Clock.h"

#include <cstdint>
#include <optional>

namespace engine {

/// Follows a sound by the engine's clock, for when no device tells that it has ended.
class Playhead {
public:
    Playhead(std::int64_t milliseconds, bool loop) : m_endsAt(now() + milliseconds), m_loop(loop) {}

    bool isLooping() const { return m_loop; }
    bool isPaused() const { return m_pausedAt.has_value(); }
    bool hasEnded() const { return !m_loop && m_pausedAt.value_or(now()) >= m_endsAt; }

    void setPaused(bool paused)
    {
        if (paused == isPaused())
            return;
        if (paused) {
            m_pausedAt = now();
        } else {
            m_endsAt += now() - *m_pausedAt;
            m_pausedAt.reset();
        }
    }

private:
    static std::int64_t now() { return shared<Clock>().milliseconds(); }

    std::int64_t m_endsAt;
    std::optional<std::int64_t> m_pausedAt;
    bool m_loop;
};

} // namespace engine
