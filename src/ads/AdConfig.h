// The ad networks' deployment configuration (docs/configuration.md): ids are texts, test mode is
// "true" or "false".
#pragma once

#include <string>

#include "core/App.h"

namespace cd::adconfig {

inline const std::string& PrimaryAppId() {
    return ConfigValue("ads.primary.appId");
}
inline const std::string& BannerUnit() {
    return ConfigValue("ads.primary.bannerUnit");
}
inline const std::string& InterstitialUnit() {
    return ConfigValue("ads.primary.interstitialUnit");
}
inline const std::string& RewardedUnit() {
    return ConfigValue("ads.primary.rewardedUnit");
}
inline const std::string& SecondaryGameId() {
    return ConfigValue("ads.secondary.gameId");
}
/// Anything but "false" keeps test ads: a mistyped value never serves live ads from a test build.
inline bool SecondaryTestMode() {
    return ConfigValue("ads.secondary.testMode") != "false";
}

}  // namespace cd::adconfig
