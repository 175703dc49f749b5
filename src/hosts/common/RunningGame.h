#pragma once

#include "engine/scene/Application.h"

#include <memory>

class Host;

/// The game's life as every host leads it. The folders, the GL context and the director's frame must be there first.
class RunningGame {
public:
    /// Launches the game; should that fail, it has ended at once. `host` must outlive this.
    explicit RunningGame(Host& host);
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    /// Ends the game and saves its progress.
    ~RunningGame();

    bool hasLaunched() const { return m_hasLaunched; }
    bool isInBackground() const { return m_isInBackground; }

    /// Both are harmless to repeat. The progress is saved on leaving, since the game may never come back.
    void enterBackground();
    void enterForeground();

    /// Call when a new GL context has taken the place of a lost one.
    void recoverFromContextLoss();

private:
    std::unique_ptr<engine::Application> m_game;
    bool m_hasLaunched = false;
    bool m_isInBackground = false;
};
