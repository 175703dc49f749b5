#pragma once

#include "engine/input/Input.h"
#include "hosts/common/RunningGame.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/FramePace.h"
#include "hosts/desktop/NoticeView.h"
#include "hosts/desktop/Window.h"

#include <chrono>

/// Runs the game in a window: events in, frames out, with the splash picture and the host's notices on top.
class MainLoop {
public:
    /// Shows the splash picture at once.
    explicit MainLoop(Window& window);

    /// Launches the game and returns when it has ended; false when it could not start.
    bool run();

    /// Launches the game; then each `turn` handles the events, draws a frame and waits until the next is due.
    void launch();
    /// False once the game has ended.
    bool turn();
    bool hasLaunched() const { return m_game && m_game->hasLaunched(); }
    /// The frames shown since the start, the splash's among them.
    long framesShown() const { return m_framesShown; }

private:
    using FingerId = engine::Input::FingerId;

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void fingerDown(FingerId finger, engine::Vec2 shares);
    void fingerMoved(FingerId finger, engine::Vec2 shares);
    void fingerUp(FingerId finger, engine::Vec2 shares);
    engine::Vec2 onSurface(engine::Vec2 shares) const;
    void backKey();

    void frame();
    void fitSurface();
    void drawAlone(std::initializer_list<engine::Node*> nodes);
    void followNotice();
    void waitForNextFrame();

    Window& m_window;
    DesktopHost m_host;
    std::optional<RunningGame> m_game;
    engine::Ref<engine::Node> m_splash;
    engine::Ref<NoticeView> m_notice; ///< While there is one, the game stands still.
    FramePace m_pace;
    long m_framesShown = 0;
};
