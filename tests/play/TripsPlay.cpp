#include "core/router/Middle.h"
#include "engine/render/TextureCache.h"
#include "play/runner/Play.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// What is alive on the way home, once the screen that was left has gone and no texture is only cached.
struct Left {
    int nodes = 0;
    int textures = 0;

    bool operator==(const Left&) const = default;
};

void PrintTo(const Left& left, std::ostream* out)
{
    *out << left.nodes << " nodes and " << left.textures << " textures";
}

Left leftOnTheWayHome()
{
    GameTest::waitFor<Middle>();
    GameTest::step();
    shared<TextureCache>().purgeUnused();
    return {Node::liveCount(), Texture::liveCount()};
}

} // namespace

// A screen that left a node or a picture behind would make the game grow with every visit. The first round may fill
// caches that are meant to last, so the later rounds are held to the second.
TEST_F(Play, TripsLeaveNothingBehind)
{
    constexpr int kRounds = 3;
    launchPastSplash();
    const std::vector<int> pages = hub.unlockEveryGame();
    ASSERT_FALSE(pages.empty());
    hub.enter();

    std::map<int, std::vector<Left>> byPage;
    for (int round = 1; round <= kRounds; ++round) {
        for (const int page : pages) {
            SCOPED_TRACE(fmt::format("round {}, page {}", round, page));
            hub.visit(page);
            tapIntroductionAway();
            run(1);
            pressBackKey();
            byPage[page].push_back(leftOnTheWayHome());
            hub.waitUntilHome();
        }
    }
    for (const auto& [page, rounds] : byPage) {
        SCOPED_TRACE(fmt::format("page {}", page));
        for (int round = 3; round <= kRounds; ++round)
            EXPECT_EQ(rounds[round - 1], rounds[1])
                << "after round " << round << ", from the first: " << testing::PrintToString(rounds[0]);
    }
}
