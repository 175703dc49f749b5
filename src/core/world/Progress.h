#pragma once

#include "core/content/EntityTemplate.h"
#include "services/CommaLists.h"

/// The keys of the saved progress that more than one screen uses.
namespace progress {

constexpr std::string_view kMedalCount = "medalCount";
/// The medals and the page of the game finished last. They are never cleared.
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

} // namespace progress
