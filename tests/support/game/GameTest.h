#pragma once

#include "core/page/PBase.h"
#include "engine/scene/Application.h"
#include "support/HeadlessTest.h"
#include "support/RecordingHost.h"

#include <memory>

/// The whole application, headless, with a host that writes down what it is asked. A test prepares the saved progress
/// or the host's answers, if it needs to, and then calls `launch`.
class GameTest : public HeadlessTest {
public:
    GameTest();
    ~GameTest() override;

    // The application.

    /// The splash is running afterwards, and the scene table is filled.
    void launch();
    /// Launches, and lets the splash give way to the title.
    void launchPastSplash();
    /// Closes the game as a host does, and launches it again on the same save. Let go of every `Ref` first.
    void restart();
    /// The same on an empty save, as after a new install.
    void restartAfresh();
    engine::Application& application() const { return *m_application; }

    // Scenes.

    /// The running scene's layer of that class; null when there is none, and during a transition.
    template <class T = PBase>
    static T* running()
    {
        if (engine::director().isInTransition())
            return nullptr;
        for (engine::Node* child : scene().getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child))
                return layer;
        }
        return nullptr;
    }

    /// Steps until such a layer has appeared. If none does, it throws, which fails the test.
    template <class T>
    static T& waitFor(float limit = 30.f)
    {
        require(runUntil([] { return running<T>() != nullptr; }, limit), "the awaited scene did not appear");
        return *running<T>();
    }
    static PBase& waitForPage(int number, float limit = 30.f);
    /// Has the router open a game, without the drive across the hub, and waits for it.
    static PBase& openPage(int number);

    // What every page has.

    /// The layout from that file anywhere in the running scene, or null.
    static ZQLayerJson* findLayout(std::string_view file);
    static ZQLayerJson* introduction() { return findLayout("game/json/MiniGameTalking.json"); }
    /// Null unless a timed game's end dialog is open.
    static ZQLayerJson* endDialog();

    /// Taps as soon as the nurse takes a tap, and waits until she has gone; in a timed game, for the countdown too.
    void tapIntroductionAway();
    /// Waits for the end dialog, and taps its button.
    void tapOk();
    /// Opens the running page's menu and taps the item.
    void tapMenuItem(int tag);

    /// Whether a file of that sound key is playing.
    static bool isSounding(std::string_view key);

    RecordingHost host;
    /// What the host names as the album and as the temporary folder.
    TemporaryFolder photos;

private:
    static void require(bool holds, const std::string& failure);
    void quit();

    std::unique_ptr<engine::Application> m_application;
};

/// The first node below `root`, depth first, that is a `T` and passes the test; null when there is none.
template <class T>
T* findBelow(const engine::Node& root, const std::function<bool(T&)>& test = nullptr)
{
    for (engine::Node* child : root.getChildren()) {
        if (auto* node = dynamic_cast<T*>(child); node && (!test || test(*node)))
            return node;
        if (T* below = findBelow<T>(*child, test))
            return below;
    }
    return nullptr;
}
