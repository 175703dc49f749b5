#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Finger.h"
#include "support/Folders.h"
#include "support/LogWatch.h"
#include "support/Matchers.h"
#include "support/OffscreenContext.h"

#include <functional>
#include <optional>

/// The real engine without a window or speakers: an empty running scene, the baked assets, a fresh data folder, seeded
/// chance and a clock that moves only with the steps. Steps do not draw, and GL starts only when something is drawn.
/// An error in the log fails the test unless it was announced.
class HeadlessTest : public testing::Test {
public:
    HeadlessTest();
    ~HeadlessTest() override;

    // Time.

    static void step(int steps = 1);
    /// Runs after every step from now on, until it is set to null. A measuring program draws to a window there.
    static void setAfterStep(std::function<void()> hook);
    static void run(float seconds);
    /// Steps until `condition` holds; false when it still does not after `limit` seconds.
    [[nodiscard]] static bool runUntil(const std::function<bool()>& condition, float limit = 30.f);

    // The scene.

    static engine::Scene& scene() { return *engine::director().getRunningScene(); }

    /// Adds `node` to the running scene, which keeps it alive, and returns it.
    template <class T>
    static T* add(T* node)
    {
        scene().addChild(node);
        return node;
    }
    template <class T>
    static T* add(T* node, engine::Vec2 position)
    {
        node->setPosition(position);
        return add(node);
    }

    /// The middle of a node's content, in the world: where a finger would go for it.
    static engine::Vec2 centerOf(const engine::Node& node)
    {
        return node.convertToWorldSpace(node.getContentSize().center());
    }
    static void pressBackKey();

    // The screen. Each of these draws a frame.

    /// From the top row down.
    static engine::Image screen();
    static engine::Color4 pixelAt(engine::Vec2 worldPoint);
    /// As build/screens/NAME.png.
    static void saveScreen(std::string_view name);
    /// The frame drawn whole, without what the frames before it drew, on a surface of its own: the one that `screen`
    /// reads keeps its picture.
    engine::Image wholeScreen();
    /// Runs `draw` with frames drawn whole on that surface.
    void onSpareSurface(const std::function<void()>& draw);

    // Files. What a test writes is found before the baked assets.

    void writeAsset(std::string_view path, std::string_view content) const { m_assets.write(path, content); }
    /// The image's alpha is straight, as in any file.
    void writePicture(std::string_view path, const engine::Image& image) const;
    void writePicture(std::string_view path, int width, int height, engine::Color4 color = colors::kWhite) const;
    /// Where progress is saved, with a closing slash.
    const std::string& dataFolder() const { return m_data.path(); }

    // The log.

    void expectError(std::string_view text, int times = 1) { m_log.expectError(text, times); }
    void allowErrors(std::string_view text) { m_log.allowErrors(text); }
    int countLogLines(std::string_view text) const { return m_log.count(text); }
    void forgetLogLines() { m_log.forgetLines(); }

    // The machine.

    /// Ends the process's state and starts afresh on the same folders, date and seed. Let go of every `Ref` first.
    void restartEngine();
    /// The same on an empty data folder, as after a new install.
    void restartEngineAfresh();
    /// Destroys the GL context; the next draw gets a new one.
    void loseContext();
    /// Pixels; the design size stays.
    void resizeSurface(engine::Size size);

    Finger finger;

private:
    void startEngine();
    void stopEngine();
    void provideContextOnDemand();

    LogWatch m_log;
    TemporaryFolder m_assets;
    TemporaryFolder m_data;
    std::optional<OffscreenContext> m_context;
};
