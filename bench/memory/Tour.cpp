// Takes the game in its own window and main loop, as a child plays it, to the title, the forest standing idle, the
// forest while the car drives, and the first screen of each game, and measures each for a while: the processor's
// time of the whole process as a share of one core, the frames shown and the memory resident at the end. The names
// on the command line pick the screens (title, forest, driving, or a game's page such as 1013); none picks them all.
// --fullscreen opens the window as `vandrelo --fullscreen` does. MEASURE_SECONDS sets how long each is measured (20).

#include "Status.h"
#include "bench/Places.h"
#include "core/page/PBase.h"
#include "core/router/SceneTable.h"
#include "core/world/GameConsole.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/memory/Shared.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "hosts/common/Folders.h"
#include "hosts/desktop/Allocator.h"
#include "hosts/desktop/MainLoop.h"
#include "hub/title/Welcome.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using Seconds = std::chrono::duration<double>;

namespace {

constexpr Input::FingerId kFinger = 0;

double processorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <class T>
T* firstLayerOf()
{
    Scene* scene = director().getRunningScene();
    if (!scene || director().isInTransition())
        return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<T*>(child))
            return layer;
    }
    return nullptr;
}

class Tour {
public:
    explicit Tour(MainLoop& loop, Seconds measured) : m_loop(loop), m_measured(measured) {}

    /// The title comes first whether or not it is measured, as it does for a child.
    void title(bool measured)
    {
        if (!turnUntil([] { return firstLayerOf<Welcome>() != nullptr; }, Seconds(20)))
            return fail("title", "the title does not come");
        turnFor(Seconds(2));
        if (measured)
            measure("title");
    }

    void forest()
    {
        if (open("forest", SceneTable::shared().hub, 0))
            measure("forest");
    }

    void driving()
    {
        if (!hub() && !open("driving", SceneTable::shared().hub, 0))
            return;
        input().fingerDown(kFinger, aheadOfTheCar());
        measure("driving", [] { input().fingerMoved(kFinger, aheadOfTheCar()); });
        input().fingerCancelled(kFinger);
    }

    void game(int page)
    {
        const SceneFactory* build = nullptr;
        for (const auto& [number, builder] : SceneTable::shared().games) {
            if (number == page)
                build = &builder;
        }
        const std::string name = std::to_string(page);
        if (!build)
            return fail(name, "there is no such game");
        if (open(name, *build, page))
            measure(name);
    }

private:
    /// Builds the screen as the router does and waits until a child could play: past the nurse's introduction, and
    /// past the countdown of a timed game.
    bool open(const std::string& name, const SceneFactory& build, int page)
    {
        director().replaceScene(Scene::create());
        turnFor(Seconds(0.2));
        if (page != 0) {
            GameConsole::shared()->setGameNo(page);
            GameConsole::shared()->setJumpType(JumpType::Game);
        }
        PBase::s_needLoadingPage = false;
        Scene* scene = build ? build() : nullptr;
        if (!scene) {
            fail(name, "the screen cannot be built");
            return false;
        }
        director().replaceScene(scene);
        if (!turnUntil([scene] { return director().getRunningScene() == scene && !director().isInTransition(); },
                       Seconds(5))) {
            fail(name, "the screen does not come");
            return false;
        }
        if (turnUntil([] { return introduction() != nullptr; }, Seconds(3))) {
            turnFor(Seconds(1.1));
            tap(director().getWinSize().center());
            if (!turnUntil([] { return introduction() == nullptr; }, Seconds(5))) {
                fail(name, "the introduction does not leave");
                return false;
            }
        }
        turnFor(Seconds(5));
        return true;
    }

    void measure(const std::string& name, const std::function<void()>& eachTurn = {})
    {
        fmt::print("measuring {}\n", name);
        std::fflush(stdout);
        const long frames = m_loop.framesShown();
        const double processor = processorSeconds();
        const auto start = std::chrono::steady_clock::now();
        double filled = 0;
        for (long seen = frames; std::chrono::steady_clock::now() - start < m_measured && m_loop.turn();) {
            if (eachTurn)
                eachTurn();
            if (const long now = m_loop.framesShown(); now != seen) {
                filled += shared<Renderer>().statistics().filledPixels;
                seen = now;
            }
        }
        const double wall = Seconds(std::chrono::steady_clock::now() - start).count();
        const long shown = m_loop.framesShown() - frames;
        const Size window = director().getViewport().frameSize;
        fmt::print("{:<10} {:>6.1f} % of a core  {:>5} frames  {:>5.1f} a second  resident {:>4} MB  filled {:.2f}\n",
                   name, 100 * (processorSeconds() - processor) / wall, shown, shown / wall,
                   (Status::now().resident + 500) / 1000,
                   shown > 0 ? filled / shown / (window.width * window.height) : 0.0);
        std::fflush(stdout);
    }

    void tap(Vec2 point)
    {
        input().fingerDown(kFinger, point);
        turnFor(Seconds(0.05));
        input().fingerUp(kFinger, point);
        turnFor(Seconds(0.05));
    }

    void turnFor(Seconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end && m_loop.turn()) {
        }
    }

    bool turnUntil(const std::function<bool()>& condition, Seconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end || !m_loop.turn())
                return false;
        }
        return true;
    }

    static void fail(const std::string& name, const std::string& reason)
    {
        fmt::print("{:<10} not measured: {}\n", name, reason);
        std::fflush(stdout);
    }

    MainLoop& m_loop;
    Seconds m_measured;
};

Seconds measuredTime()
{
    const char* wanted = std::getenv("MEASURE_SECONDS");
    return Seconds(wanted ? std::atof(wanted) : 20.0);
}

} // namespace

int main(int argc, char** argv)
{
    configureAllocator();
    std::vector<std::string> names(argv + 1, argv + argc);
    const bool fullscreen = std::erase(names, "--fullscreen") > 0;
    const std::filesystem::path assets = folders::assetsOf("/proc/self/exe");
    if (assets.empty()) {
        fmt::print(stderr, "screen-tour: the game's assets are missing\n");
        return EXIT_FAILURE;
    }
    files::addAssetFolder(assets.native());
    std::string data = (std::filesystem::temp_directory_path() / "vandrelo-tour-XXXXXX").native();
    if (!::mkdtemp(data.data()))
        return EXIT_FAILURE;
    files::setWritableFolder(data);
    Window window(fullscreen);
    if (!window.failure().empty()) {
        fmt::print(stderr, "screen-tour: {}\n", window.failure());
        return EXIT_FAILURE;
    }
    {
        MainLoop loop(window);
        audio().openDevice();
        loop.launch();
        Tour tour(loop, measuredTime());
        const auto wanted = [&](const std::string& name) {
            return names.empty() || std::ranges::find(names, name) != names.end();
        };
        tour.title(wanted("title"));
        if (wanted("forest"))
            tour.forest();
        if (wanted("driving"))
            tour.driving();
        for (const auto& [page, build] : SceneTable::shared().games) {
            if (wanted(std::to_string(page)))
                tour.game(page);
        }
        director().end();
    }
    // Textures and sounds must go before the window takes the GL context with it.
    resetShared();
    std::filesystem::remove_all(data);
    return EXIT_SUCCESS;
}
