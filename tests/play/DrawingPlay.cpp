// Every screen, played with seeded mischief, draws each frame in part exactly as it would draw it whole.
#include "core/router/SceneTable.h"
#include "engine/render/Renderer.h"
#include "hub/title/Welcome.h"
#include "play/runner/Mischief.h"
#include "support/game/HubDriver.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr unsigned kSeed = 24;
constexpr float kSecondsOfPlay = 3.f;
// The screens are shared among so many tests, which may run side by side.
constexpr int kShares = 4;

class Drawing : public GameTest, public testing::WithParamInterface<int> {
public:
    struct Tally {
        int frames = 0;
        int inPart = 0; ///< Drew less than the whole frame.
        int nothing = 0;
    };

    /// From now on draws each step's frame both ways and compares them.
    void watch(std::string screen)
    {
        m_screen = std::move(screen);
        m_tally = {};
        m_differs = false;
        setAfterStep([this] { compare(); });
    }

    Tally stopWatching()
    {
        setAfterStep(nullptr);
        return m_tally;
    }

    void play(Mischief& mischief)
    {
        for (float played = 0; played < kSecondsOfPlay && !m_differs;) {
            mischief.burst(finger, scene());
            const float wait = 0.05f * static_cast<float>(mischief.below(10));
            run(wait);
            played += wait + 0.2f;
        }
    }

    HubDriver hub{finger};

private:
    void compare()
    {
        if (m_differs)
            return;
        Renderer& renderer = shared<Renderer>();
        director().draw();
        Image inPart = renderer.readPixels();
        const Renderer::Statistics drawn = renderer.statistics();
        Image whole;
        onSpareSurface([&] {
            director().draw();
            whole = renderer.readPixels();
        });
        ++m_tally.frames;
        m_tally.nothing += drawn.drawCalls == 0 ? 1 : 0;
        m_tally.inPart += drawn.drawCalls > 0 && drawn.quads < renderer.statistics().quads ? 1 : 0;
        if (std::ranges::equal(inPart.pixels(), whole.pixels()))
            return;
        m_differs = true;
        inPart.flipRows();
        whole.flipRows();
        inPart.save(fmt::format("{}drawing-{}-in-part.png", screensFolder(), m_screen), false);
        whole.save(fmt::format("{}drawing-{}-whole.png", screensFolder(), m_screen), false);
        ADD_FAILURE() << "frame " << m_tally.frames << " of " << m_screen
                      << " differs from the whole frame: see build/screens/drawing-" << m_screen << "-*.png";
    }

    std::string m_screen;
    Tally m_tally;
    bool m_differs = false;
};

} // namespace

TEST_P(Drawing, EveryScreenDrawsOnlyWhatChangedAndAsIfWhole)
{
    launch();
    struct Screen {
        std::string name;
        std::function<void(Drawing&)> open;
    };
    std::vector<Screen> screens;
    if (SceneTable::shared().title)
        screens.push_back({"title", [](Drawing&) { waitFor<Welcome>(); }});
    if (SceneTable::shared().hub)
        screens.push_back({"hub", [](Drawing& test) { test.hub.enter(); }});
    for (const auto& [page, build] : SceneTable::shared().games) {
        screens.push_back({std::to_string(page), [page](Drawing& test) {
                               openPage(page);
                               test.tapIntroductionAway();
                           }});
    }

    std::vector<Screen> share;
    for (auto i = static_cast<std::size_t>(GetParam()); i < screens.size(); i += kShares)
        share.push_back(screens[i]);

    int drawnInPart = 0;
    bool isFirst = true;
    for (const Screen& each : share) {
        SCOPED_TRACE(each.name);
        if (!std::exchange(isFirst, false))
            restartAfresh();
        run(3.1f);
        // From its way in on: the transition, the introduction, and then play.
        watch(each.name);
        each.open(*this);
        Mischief mischief(kSeed);
        play(mischief);
        const Tally tally = stopWatching();
        drawnInPart += tally.inPart + tally.nothing;
        std::printf("%s: %d frames, %d drawn in part, %d drew nothing\n", each.name.c_str(), tally.frames, tally.inPart,
                    tally.nothing);
    }
    // A screen whose moving parts cover most of it is drawn whole each time, but most are not.
    EXPECT_GT(drawnInPart, static_cast<int>(share.size()) * 100);
}

INSTANTIATE_TEST_SUITE_P(Screens, Drawing, testing::Range(0, kShares),
                         [](const auto& info) { return "Share" + std::to_string(info.param + 1); });
