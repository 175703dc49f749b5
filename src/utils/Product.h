#pragma once

#include <string_view>

/// The product's build settings. cmake/Product.cmake describes and sets them; most are empty by default.
namespace product {

extern const std::string_view kName;
extern const std::string_view kVersion;
extern const std::string_view kStoreLink;
extern const std::string_view kStoreSearchLink;
extern const std::string_view kPrivacyLink;
extern const std::string_view kChinesePrivacyLink;
extern const std::string_view kParentsLink;
extern const std::string_view kSocialLink;
extern const std::string_view kOtherProductLink;
extern const std::string_view kSupportAddress;
extern const std::string_view kSocialAppId;
extern const std::string_view kFullScreenAdId;
extern const std::string_view kMoreGamesKey;

} // namespace product
