/*
 * Gives the string keys by which stages request and recognise one another; a key without a
 * registered stage leaves StagePerformer with nothing to run.
 */
#pragma once

#include <string_view>

/// The names under which the hub registers its stages.
namespace stage {

constexpr std::string_view kCreateScene = "STAGE_CREATESCENE";
constexpr std::string_view kRoam = "STAGE_ROAM";
constexpr std::string_view kTurning = "STAGE_TURNING";
constexpr std::string_view kPreCreatureTalk = "STAGE_PRE_CREATURETALK";
constexpr std::string_view kZoomIn = "STAGE_ZOOMIN";
constexpr std::string_view kCreatureTalk = "STAGE_CREATURETALK";
constexpr std::string_view kShopPurchaseSucceeded = "STAGE_SHOPPURCHASESUCCEEDED";
constexpr std::string_view kUnlockMiniGame = "STAGE_UNLOCKMINIGAME";

} // namespace stage
