/*
 * Keeps the child's running totals and decides from them which achievement is due.
 * `statisticalData` fills in missing values, records the visit just made and then opens the
 * dialog. `setStatisticalData` picks the totals by page and also counts the day, while
 * `checkAchievement` reads the same stored values back.
 */
#include "core/world/Progress.h"
#include "engine/storage/UserDefaults.h"
#include "hub/dialogs/GameAchievement.h"
#include "utils/ZQUtils.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>

using namespace engine;

namespace {

using progress::kCures;
using progress::kDaysCount;
using progress::kLastDay;
using progress::kSitesFinished;
using progress::kSitesPerfect;

// Type 7 is page 1007: `statisticalData` takes this off, and `setStatisticalData` adds it again.
constexpr int kPageOfTypeZero = 1000;
constexpr int kPerfectMedals = 3;

/// From "20240131".
std::optional<std::chrono::sys_days> parseDay(std::string_view text)
{
    using namespace std::chrono;
    int digits = 0;
    // Parsing stops at the first character that is not a digit. "20240131" splits into 2024, 1 and
    // 31; "2024013x" gives 2024013, whose month would be 40, so it is refused.
    std::from_chars(text.data(), text.data() + text.size(), digits);
    const year_month_day date = year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    return text.size() == 8 && date.ok() ? std::optional<sys_days>(date) : std::nullopt;
}

void countDay()
{
    UserDefaults& saved = userDefaults();
    const std::string todayText = ZQUtils::getSystemYMD();
    // Read before the stored day is overwritten below. From "20240131" to "20240201" is one day,
    // which adds 1; a longer gap or an unreadable date resets the count to 0. The same day again,
    // or an earlier one, leaves the count alone.
    const auto last = parseDay(saved.getString(kLastDay));
    const auto today = parseDay(todayText);
    saved.setString(kLastDay, todayText);

    if (!last || !today || *today - *last > std::chrono::days(1))
        saved.setInt(kDaysCount, 0);
    else if (*today > *last)
        saved.setInt(kDaysCount, progress::added(saved.getInt(kDaysCount), 1));
    saved.flush();
}

} // namespace

GameAchievement* GameAchievement::statisticalData(Node* parent, int page, int medals)
{
    initStatisticalData();
    setStatisticalData(page - kPageOfTypeZero, medals);
    return create(parent, true);
}

void GameAchievement::initStatisticalData()
{
    UserDefaults& saved = userDefaults();
    for (const std::string_view key : {progress::kMedalCount, progress::kDressUpCount, kDaysCount}) {
        if (saved.getInt(key, -1) == -1)
            saved.setInt(key, 0);
    }
    // A valid date long past, so the first `countDay` finds a gap and starts from 0.
    if (saved.getString(kLastDay).empty())
        saved.setString(kLastDay, "19700101");
    for (const utils::CommaList& list :
         {kEarned, kCures, kSitesFinished, kSitesPerfect, progress::kSiteStars, progress::kDecorationsBought,
          progress::kSiteMedalsPaid, progress::kSitesUnlocked}) {
        if (saved.getString(list.key).empty())
            list.setWithoutFlush(0, 0);
    }
    saved.flush();
}

void GameAchievement::setStatisticalData(int type, int value)
{
    const int page = kPageOfTypeZero + type;
    if (entity::isPatient(page)) {
        // `setStatisticalDataByKey` numbers entries from 1, hence the added 1 here and below. For
        // the chest, `value` is the decoration's index and not a number of medals.
        setStatisticalDataByKey(kCures, entity::patientIndex(page) + 1, value);
    } else if (entity::isSite(page)) {
        for (const utils::CommaList& list : {kSitesFinished, kSitesPerfect, progress::kSiteStars})
            setStatisticalDataByKey(list, entity::siteIndex(page) + 1, value);
    } else if (page == entity::kTent) {
        userDefaults().setInt(progress::kDressUpCount,
                              progress::added(userDefaults().getInt(progress::kDressUpCount), 1));
    } else if (page == entity::kChest) {
        setStatisticalDataByKey(progress::kDecorationsBought, value + 1, 1);
    }
    countDay();
}

void GameAchievement::setStatisticalDataByKey(const utils::CommaList& list, int number, int value)
{
    // Perfection is kept, stars are not: a site finished with 3 and then with 2 ends with 2 stars,
    // but its perfect entry stays 1.
    int entry = list.at(number - 1);
    if (list.key == kCures.key || list.key == kSitesFinished.key)
        entry = progress::added(entry, 1);
    else if (list.key == progress::kSiteStars.key)
        entry = value;
    else if (list.key == progress::kDecorationsBought.key || (list.key == kSitesPerfect.key && value == kPerfectMedals))
        entry = 1;
    list.set(number - 1, entry);
}

int GameAchievement::checkAchievement()
{
    // The lowest index that is reached but not yet earned wins. Nothing is marked as earned here,
    // so until `kEarned` changes the same index comes back.
    for (int index = 0; index < kCount; ++index) {
        if (kEarned.at(index) == 0 && checkAchievementById(index))
            return index;
    }
    return kNone;
}

bool GameAchievement::checkAchievementById(int index)
{
    const auto stored = [](std::string_view key) { return userDefaults().getInt(key, -1); };
    const int cured = checkAchievementByKey(kCures);
    const int finished = checkAchievementByKey(kSitesFinished);
    const int bought = checkAchievementByKey(progress::kDecorationsBought);
    // The position in this array is the achievement's index, so the order must not change. The day
    // count starts at 0, so more than 6 means an eighth day in a row.
    const std::array<bool, kCount> reached{
        cured >= 1,
        cured >= 6,
        cured == kCures.length,
        finished >= 1,
        finished == kSitesFinished.length,
        checkAchievement_bridge(),
        stored(progress::kDressUpCount) > 0,
        bought >= 1,
        bought == progress::kDecorationsBought.length,
        stored(progress::kMedalCount) > 1000,
        stored(kDaysCount) > 6,
        checkAchievementByKey(kSitesPerfect) == kSitesPerfect.length,
    };
    return index >= 0 && index < kCount && reached[index];
}

int GameAchievement::checkAchievementByKey(const utils::CommaList& list)
{
    // Counts entries, not their sum: 3, 0, 1 gives 2, so curing one patient again brings no
    // progress.
    return static_cast<int>(std::ranges::count_if(list.read(), [](int entry) { return entry > 0; }));
}

bool GameAchievement::checkAchievement_bridge()
{
    return kSitesFinished.at(entity::siteIndex(entity::kBridgeSite)) > 0;
}
