#include "core/router/Middle.h"
#include "engine/storage/Files.h"
#include "hub/title/Welcome.h"
#include "play/runner/Play.h"

#include <fmt/format.h>

#include <mutex>
#include <set>

using namespace engine;

namespace {

constexpr int kShards = 16;

/// What a screen that lost one of its files can be left with: nothing at all, or half of it.
std::string damaged(const std::string& bytes, std::size_t index)
{
    return index % 2 == 0 ? std::string() : bytes.substr(0, bytes.size() / 2);
}

bool isSettledInTheForest()
{
    const MainScene* hub = GameTest::running<MainScene>();
    return hub && !GameTest::running<Middle>() && hub->queryStage() == stage::kRoam;
}

/// Damages each file that the way from the launch to the forest reads, one at a time, and goes that way again by
/// touch. Each shard takes every `kShards`th file.
class BadFiles : public Play, public testing::WithParamInterface<int> {
protected:
    /// From the launch, by the play button, as a child would.
    void playToTheForest()
    {
        ASSERT_TRUE(runUntil([] { return running<Welcome>() || running<MainScene>(); }, 10)) << "no title, no forest";
        if (const Welcome* title = running<Welcome>()) {
            run(6);
            finger.tap(centerOf(*title->getLayout()->find("playButton")));
        }
    }

    std::vector<std::string> readOnTheWay()
    {
        std::mutex mutex;
        std::set<std::string> read;
        files::watchReads([&](std::string_view path) {
            const std::lock_guard lock(mutex);
            read.emplace(path);
        });
        launch();
        playToTheForest();
        hub.waitUntilHome();
        files::watchReads({});
        return {read.begin(), read.end()};
    }
};

TEST_P(BadFiles, EachFileOnTheWayToTheForestDamagedInTurnLeavesAWayThereByTouch)
{
    // Without these there is no forest to play in, and it leads back to the title.
    const std::set<std::string, std::less<>> forestCannotStandWithout = {
        "game/json/MainScene.json",
        "game/skeleton/car/car.atlas",
        "game/skeleton/car/car.json",
        "game/skeleton/car/car.png",
    };
    const std::vector<std::string> files = readOnTheWay();
    ASSERT_GT(files.size(), 100u);
    EXPECT_TRUE(std::ranges::includes(files, forestCannotStandWithout));
    allowErrors("");
    for (std::size_t index = GetParam(); index < files.size(); index += kShards) {
        const std::string& file = files[index];
        SCOPED_TRACE(file);
        const std::optional<std::string> bytes = files::readQuietly(file);
        ASSERT_TRUE(bytes);
        writeAsset(file, damaged(*bytes, index));
        restartAfresh();
        playToTheForest();
        if (forestCannotStandWithout.contains(file)) {
            EXPECT_TRUE(runUntil([] { return running<Welcome>() && !running<Middle>(); }, 30));
            const Welcome* title = running<Welcome>();
            EXPECT_TRUE(title && title->getLayout()->isVisible());
        } else {
            EXPECT_TRUE(runUntil(isSettledInTheForest, 30));
            EXPECT_TRUE(running<MainScene>() && running<MainScene>()->queryMainMap());
        }
        writeAsset(file, *bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(BadFiles, BadFiles, testing::Range(0, kShards));

} // namespace
