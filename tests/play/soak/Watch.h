#pragma once

#include "engine/scene/Timers.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

/// Looks at the running game after every step, and fails the test at the first of these:
///
/// - a loop that is still sounding once the scene that started it has gone;
/// - medals that come without a game won, or go without something bought for them;
/// - cures or finished sites counted without a game won, or counted twice for one.
///
/// It lives for one launch of the game; the ledger of medals is handed on to the next.
class Watch {
public:
    /// The medals saved, and what they have bought: it moves only when a won game is credited.
    static int ledger();

    /// `ledger` is what the last launch left, if this is not the first.
    /// The visits go on from `visits`.
    explicit Watch(std::optional<int> ledger = std::nullopt, std::map<std::string, int> visits = {});

    /// What the game was doing, for a failure's message.
    std::string whereabouts() const;
    int lastLedger() const { return m_ledger; }
    /// Whether the watch has seen a fault.
    bool hasFound() const { return m_hasFound; }
    /// How often each scene has come, by name.
    const std::map<std::string, int>& visits() const { return m_visits; }

private:
    struct Scene {
        const engine::Scene* scene;
        std::int64_t since; ///< By the engine's clock, in milliseconds.
        std::string name;
    };

    void look();
    void followScenes();
    void checkLoops();
    void checkMedals();
    void checkCounts();
    void fail(const std::string& fault);
    const Scene& sceneAt(std::int64_t time) const;
    /// Since the launch.
    std::string seconds(std::int64_t time) const;

    engine::Timers m_timers;
    std::int64_t m_launch;
    std::int64_t m_lastLook;
    std::vector<Scene> m_scenes; ///< The last few, oldest first.
    int m_ledger;
    std::map<std::string, int> m_visits;
    std::optional<int> m_wonPage;   ///< A game completed since the last credit.
    int m_counted = 0;              ///< All the cures and finished sites of the statistics.
    bool m_hasUncountedWin = false; ///< A game completed since the statistics last moved.
    bool m_hasFound = false;
};
