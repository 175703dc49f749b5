/*
 * Holds the sentence that asks the player for a rating.
 */
#pragma once

#include <string_view>

constexpr std::string_view kRatingRequest = "If you like this game please rate it to keep free updates coming. Thanks!";
