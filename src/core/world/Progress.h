#pragma once

#include "core/content/EntityTemplate.h"
#include "services/CommaLists.h"

#include <functional>
#include <string_view>

/// The keys of the saved progress that more than one screen uses, and the rules of what they may hold.
namespace progress {

/// The most medals that one game gives.
constexpr int kMostMedalsAGame = 3;

constexpr std::string_view kMedalCount = "medalCount";
/// The medals and the page of the game finished last. They are never cleared, so the hub counts them only when it
/// awards that game's medals.
constexpr std::string_view kLastGameMedals = "m_nGameGetMedal";
constexpr std::string_view kLastGamePage = "m_nGamePage";
/// Pieces of clothing put on so far.
constexpr std::string_view kDressUpCount = "dressUp";
/// The medals that each site's game gave last.
constexpr utils::CommaList kSiteStars{"miniGetStar", entity::kSiteCount};
/// The medals paid so far for each site, and 1 for each that is open.
constexpr utils::CommaList kSiteMedalsPaid{"miniMedalPay", entity::kSiteCount};
constexpr utils::CommaList kSitesUnlocked{"miniUnlock", entity::kSiteCount};
/// 1 for each decoration bought, of the fifteen that the shop sells.
constexpr utils::CommaList kDecorationsBought{"ornament", 15};

// The play statistics behind the achievements.

/// How often each patient was cured, and each site's game finished, and 1 for each site won with every medal.
constexpr utils::CommaList kCures{"cureComplete", entity::kPatientCount};
constexpr utils::CommaList kSitesFinished{"miniComplete", entity::kSiteCount};
constexpr utils::CommaList kSitesPerfect{"miniPerfect", entity::kSiteCount};
/// 1 for each achievement awarded.
constexpr utils::CommaList kAchievementsEarned{"achievementComplete", 12};
/// Days played in a row, counted from 0, and the last of them as "20240131".
constexpr std::string_view kDaysCount = "daysCount";
constexpr std::string_view kLastDay = "lastDay";

/// Whether the game can have saved a value.
using IsRight = std::function<bool(std::string_view)>;

/// Logs that the key held what the game cannot have saved, and puts in its place what the spare copy holds for it
/// when `isRight` accepts that, or else `right`. The file is kept aside first, as it was.
void setRight(std::string_view key, std::string_view wrong, std::string_view right, const IsRight& isRight = {});

/// `count` and `more` together, kept between 0 and the largest number that the progress holds.
int added(int count, int more);

/// Sets right, in memory, each value that the game cannot have saved: one of the wrong kind, a count below zero, a
/// list of the wrong length, a page without a game or a picture that is not there. Each logs one error; none is
/// written until the game saves next. Runs at launch, before any screen reads the progress.
void repair();

} // namespace progress
