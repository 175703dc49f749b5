/*
 * Checks how saved statistics turn into achievements, and which events change those statistics.
 * The first tests write the stored values or report results directly; the later ones play through
 * the real hub and compare the stored text before and after. Both work on the shared user
 * defaults, so a case has to put back or overwrite what the one before it left.
 */
#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "engine/system/Clock.h"
#include "hub/HubTest.h"
#include "hub/dialogs/GameAchievement.h"

using namespace engine;

namespace {

using Achievements = HubTest;

// Asks about each index in rising order, so the result can be compared directly with an ordered
// list.
std::vector<int> reached()
{
    std::vector<int> indices;
    for (int index = 0; index < GameAchievement::kCount; ++index) {
        if (GameAchievement::checkAchievementById(index))
            indices.push_back(index);
    }
    return indices;
}

TEST_F(Achievements, FollowFromTheStatisticsAlsoOnceTheCountHasMovedOn)
{
    // The lists count entries above zero, not their sum: "9,1,1,1,1" adds up to 13 but has five
    // entries, and so reaches 0 without 1 or 2, which show up at seven and twelve entries.
    // Unreadable, empty and negative entries count for nothing. The fifth entry of miniComplete is
    // enough for 5 by itself.
    const struct {
        std::string_view key, value;
        std::vector<int> expected;
    } cases[] = {
        {"cureComplete", "9,1,1,1,1", {0}},
        {"cureComplete", "1,1,1,1,1,1,1", {0, 1}},
        {"cureComplete", "1,1,1,1,1,1,1,1,1,1,1,1", {0, 1, 2}},
        {"cureComplete", "x,,-3", {}},
        {"miniComplete", "1,1", {3}},
        {"miniComplete", "0,0,0,0,2", {3, 5}},
        {"miniComplete", "1,1,1,1,1", {3, 4, 5}},
        {"dressUp", "1", {6}},
        {"ornament", "1,1", {7}},
        {"ornament", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", {7, 8}},
        {"medalCount", "1000", {}},
        {"medalCount", "1001", {9}},
        {"daysCount", "6", {}},
        {"daysCount", "7", {10}},
        {"miniPerfect", "1,1,1,1", {}},
        {"miniPerfect", "1,1,1,1,1", {11}},
    };
    for (const auto& [key, value, expected] : cases) {
        userDefaults().setString(key, value);
        EXPECT_EQ(reached(), expected) << key << " " << value;
        // Cleared before the next row, or the 1001 medals, for one, would still report achievement
        // 9 in the rows on days.
        userDefaults().setString(key, "0");
    }
}

TEST_F(Achievements, EachKindOfGameIsCountedInItsOwnList)
{
    GameAchievement::initStatisticalData();
    for (const auto& [type, value] :
         {std::pair{12, 1}, {12, 1}, {13, 3}, {13, 1}, {17, 2}, {18, 1}, {19, 14}, {101, 1}})
        GameAchievement::setStatisticalData(type, value);
    // A separate object from the shared defaults, so the counts must have been stored to be seen
    // here.
    const UserDefaults saved;
    EXPECT_EQ(saved.getString("cureComplete"), "0,0,0,0,0,0,0,0,0,0,0,2");
    EXPECT_EQ(saved.getString("miniComplete"), "2,0,0,0,1");
    EXPECT_EQ(saved.getString("miniPerfect"), "1,0,0,0,0");
    // The stars are those of the latest game: type 13 got 3 and then 1, and 1 is kept, while
    // miniPerfect still remembers the 3.
    EXPECT_EQ(saved.getString("miniGetStar"), "1,0,0,0,2");
    EXPECT_EQ(saved.getString("ornament"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,1");
    EXPECT_EQ(saved.getInt("dressUp"), 1);
}

TEST_F(Achievements, DaysCountOnlyInARow)
{
    constexpr std::time_t kNoonOnFirstOfMarch2024 = 1709294400;
    shared<Clock>().makeManual(kNoonOnFirstOfMarch2024);
    // The clock stands at 1 March of a leap year, so 29 February is yesterday and 3 becomes 4. The
    // 28th leaves a gap and gives 0, as does an unreadable day. The same day or a later one leaves
    // the 3 alone. In each case the stored day becomes the clock's.
    for (const auto& [lastDay, expected] :
         {std::pair{"20240229", 4}, {"20240228", 0}, {"20240301", 3}, {"20250101", 3}, {"soon", 0}}) {
        userDefaults().setString("lastDay", lastDay);
        userDefaults().setInt("daysCount", 3);
        GameAchievement::setStatisticalData(1, 1);
        EXPECT_EQ(userDefaults().getInt("daysCount"), expected) << lastDay;
        EXPECT_EQ(userDefaults().getString("lastDay"), "20240301");
    }
}

TEST_F(Achievements, ReturningWithoutAGameWonCountsNothing)
{
    start();
    cure(kBear);
    hub.waitUntilHome();
    const auto statistics = [] {
        std::string all;
        for (const std::string_view key : {progress::kCures.key, progress::kSitesFinished.key,
                                           progress::kSitesPerfect.key, progress::kAchievementsEarned.key})
            all += std::string(key) + "=" + userDefaults().getString(key) + " ";
        return all;
    };
    const std::string afterTheCure = statistics();
    // Makes sure that the cure itself was counted, in the third entry for kBear; otherwise the
    // comparisons below would prove nothing.
    EXPECT_THAT(afterTheCure, testing::HasSubstr("cureComplete=0,0,1,"));

    // Back out of an unfinished treatment, of the tent, of a site's game, and of the title.
    for (const int page : {kBear, entity::kFirstPatient, entity::kTent, kBurningTrees, kBear}) {
        SCOPED_TRACE(page);
        openPage(page);
        pressBackKey();
        const MainScene& home = HubDriver::waitUntilHome();
        EXPECT_FALSE(home.isAwardingMedals());
        EXPECT_EQ(statistics(), afterTheCure);
    }
    leaveAndComeBack();
    run(2);
    EXPECT_EQ(statistics(), afterTheCure);
    EXPECT_EQ(console().getmedalCount(), 1);
}

TEST_F(Achievements, TheFirstDressUpIsCongratulatedOnOnce)
{
    for (const bool hasPlayedBefore : {false, true}) {
        SCOPED_TRACE(hasPlayedBefore);
        hasPlayedBefore ? restart() : launch();
        enterFromSplash();
        if (hasPlayedBefore) {
            cure(kBear);
            hub.waitUntilHome();
        }
        hub.visit(entity::kTent);
        // Makes achievement 6 due without playing: its earned mark is cleared and the statistic it
        // follows from is set to 1. The jump then arrives as if from the dress-up.
        GameAchievement::kEarned.set(6, 0);
        userDefaults().setInt(progress::kDressUpCount, 1);
        Middle::gotoMiddleScene(JumpType::HubFromDressUp);
        const MainScene& home = waitFor<MainScene>();
        run(2);
        // Counts the children of the scene that hold a congratulation at any depth, after two
        // seconds in which a second one could have opened.
        EXPECT_EQ(std::ranges::count_if(home.getChildren(),
                                        [](Node* child) { return findBelow<GameAchievement>(*child) != nullptr; }),
                  1);
        hub.closeAchievements();
        EXPECT_EQ(GameAchievement::kEarned.at(6), 1);
    }
}

} // namespace
