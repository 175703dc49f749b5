// Drives the whole game by touch in a real window, from the hub into each game and back, and prints what the process
// holds in memory after every trip, and the most it held on each screen. VANDRELO_TRIPS sets the number of rounds.

#include "Status.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "hosts/desktop/Allocator.h"
#include "hosts/desktop/Window.h"
#include "play/runner/Mischief.h"
#include "support/game/HubDriver.h"

#include <cxxabi.h>
#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

using namespace engine;

namespace {

/// Draws at five frames a second of game time: every picture of a screen reaches GL within a fifth of a second of its
/// arrival, and the trips take half an hour rather than hours.
constexpr int kStepsPerFrame = 12;
constexpr int kBurstsPerVisit = 6;

Window* s_window = nullptr;

int rounds()
{
    const char* wanted = std::getenv("VANDRELO_TRIPS");
    return wanted ? std::atoi(wanted) : 50;
}

std::string nameOf(const Node& node)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

/// The class of the running scene's first layer.
std::string screenName()
{
    if (director().isInTransition())
        return "(transition)";
    for (const Node* child : HeadlessTest::scene().getChildren()) {
        if (dynamic_cast<const Layer*>(child))
            return nameOf(*child);
    }
    return "(empty)";
}

class Trips : public GameTest {
protected:
    void SetUp() override
    {
        // The window's context, which is current, takes the place of the offscreen one.
        shared<Renderer>().setContextProvider([] {});
        const Rect surface = s_window->letterbox().surface();
        director().setFrame(surface.size(), surface.origin());
        audio().openDevice();
        setAfterStep([this] { afterStep(); });
    }

    void TearDown() override { setAfterStep(nullptr); }

    void afterStep()
    {
        if (++m_steps % kStepsPerFrame != 0)
            return;
        SDL_PumpEvents();
        director().draw();
        s_window->present();
        long& most = m_peakByScreen[screenName()];
        most = std::max(most, Status::now().resident);
    }

    /// The heap is what the C library has handed out and not yet had back: the rest of the resident memory is code,
    /// the driver's own mappings, and freed space that the library keeps.
    void report(std::string_view what) const
    {
        const Status status = Status::now();
        const struct mallinfo2 heap = mallinfo2();
        fmt::print("{:<24} resident {:>7} kB  peak {:>7} kB  heap {:>7} kB  nodes {:>4}  textures {:>3} ({} cached)\n",
                   what, status.resident, status.peak, (heap.uordblks + heap.hblkhd) / 1024, Node::liveCount(),
                   Texture::liveCount(), shared<TextureCache>().size());
        std::fflush(stdout);
    }

    /// Plays a little, then leaves by the back key unless the game has already ended.
    void playAndLeave(PBase& game)
    {
        tapIntroductionAway();
        for (int burst = 0; burst < kBurstsPerVisit && running() == &game && !endDialog(); ++burst) {
            m_mischief.burst(finger, game);
            run(0.5f);
        }
        if (endDialog())
            tapOk();
        else if (running() == &game)
            pressBackKey();
        HubDriver::waitUntilHome();
        run(1);
        forgetHistory();
    }

    /// The host writes down every request the game makes, and the log keeps every line, which tests read back; here
    /// nothing reads them, and kept through hundreds of trips they would be counted as the game's own heap.
    void forgetHistory()
    {
        host.requests.clear();
        forgetLogLines();
    }

    HubDriver hub{finger};
    Mischief m_mischief{1};
    std::map<std::string, long> m_peakByScreen;
    long m_steps = 0;
};

TEST_F(Trips, HubAndEveryGame)
{
    launch();
    run(1);
    report("splash");
    run(2.1f);
    report("title");

    const std::vector<int> pages = HubDriver::unlockEveryGame();
    HubDriver::enter();
    run(2);
    report("hub");

    for (int round = 1; round <= rounds(); ++round) {
        for (const int page : pages) {
            playAndLeave(hub.visit(page));
            report(fmt::format("trip {:>2} to {}", round, page));
        }
    }

    fmt::print("\nThe most held on each screen:\n");
    for (const auto& [screen, resident] : m_peakByScreen)
        fmt::print("{:<24} resident {:>7} kB\n", screen, resident);
}

} // namespace

int main(int argc, char** argv)
{
    configureAllocator();
    testing::InitGoogleTest(&argc, argv);
    // So that an interrupt ends it: the window would turn it into a quit event, which nothing here reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Window window(false);
    if (!window.failure().empty()) {
        fmt::print(stderr, "memory-trips: {}\n", window.failure());
        return EXIT_FAILURE;
    }
    s_window = &window;
    return RUN_ALL_TESTS();
}
