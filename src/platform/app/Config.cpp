#include "platform/app/Config.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace cd {

namespace {

std::filesystem::path XdgDir(const char* variable, const char* fallbackUnderHome) {
    const char* set = std::getenv(variable);
    if (set && *set && std::filesystem::path(set).is_absolute())
        return std::filesystem::path(set) / "citydrive";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallbackUnderHome / "citydrive";
}

}  // namespace

ConfigMap DefaultConfig() {
    return {
        {"social.first", "https://www.facebook.com/citydrivegame"},
        {"social.second", "https://www.instagram.com/citydrivegame"},
        {"ads.primary.appId", "citydrive-primary-app"},
        {"ads.primary.bannerUnit", "citydrive-banner"},
        {"ads.primary.interstitialUnit", "citydrive-interstitial"},
        {"ads.primary.rewardedUnit", "citydrive-rewarded"},
        {"ads.secondary.gameId", "citydrive-secondary-game"},
        {"ads.secondary.testMode", "true"},
        {"ads.simulated.loadSeconds", "1"},
        {"ads.simulated.videoSeconds", "10"},
        {"ads.simulated.failEvery", "0"},
    };
}

ConfigMap LoadConfig(const std::filesystem::path& file, std::string* message) {
    ConfigMap config = DefaultConfig();
    std::ifstream in(file, std::ios::binary);
    if (!in) return config;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        *message = file.string() + ": not a JSON object of texts; using the defaults";
        return config;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!config.count(key) || !value.is_string()) {
            *message = file.string() + ": \"" + key + "\" is not a known text setting; it is ignored";
            continue;
        }
        config[key] = value.get<std::string>();
    }
    return config;
}

std::filesystem::path DefaultConfigFile() {
    return XdgDir("XDG_CONFIG_HOME", ".config") / "config.json";
}

std::filesystem::path DefaultDataDir() {
    return XdgDir("XDG_DATA_HOME", ".local/share");
}

}  // namespace cd
