#pragma once

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The whole game in an offscreen window of 1363 x 768, drawn by GL, with a manual clock and a fresh data folder.
/// Made once, by the first call of `harness()`, and current for as long as the process runs.
class Harness {
public:
    static constexpr int kWidth = 1363;
    static constexpr int kHeight = 768;

    /// A screen from the scene table, by the name that the benchmarks carry.
    struct Screen {
        std::string name;
        int page = 0; ///< 0 for the title and the hub.
        std::function<engine::Scene*()> build;
    };

    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// The title, the hub, then every game.
    std::vector<Screen> screens() const;

    /// Builds the screen, runs it at once, and steps until a child could play: past the introduction.
    void open(const Screen& screen);
    /// Runs an empty scene in place of the last, and drops every cached texture and sound.
    void forgetScreen();

    /// Holds a finger on the road ahead of the car, so that it drives; false on a screen without a car.
    bool startDriving();
    /// Keeps the finger ahead of the car, and steps.
    void driveOn();
    void stopDriving();

    /// Writes DIR/<screen>.png of each screen as its frames are measured, and DIR/hub-driving.png; false on failure.
    bool saveScreens(const std::string& folder);

    /// The name of the GL renderer, for the record.
    std::string renderer() const;
    SDL_Window* window() const { return m_window; }
    /// Makes the game's GL context current again, after another took its place.
    void makeCurrent() const;

private:
    void leaveScreen();
    void steps(int count);
    bool runUntil(const std::function<bool()>& condition, float seconds);
    void tap(engine::Vec2 point);
    void skipIntroduction();

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    std::string m_dataFolder;
    std::unique_ptr<engine::Application> m_game;
    bool m_driving = false;
};

Harness& harness();

/// Waits until GL has drawn all it was given.
void finishDrawing();
