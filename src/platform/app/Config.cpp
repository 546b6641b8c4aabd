/*
 * Builds the settings map from built-in defaults overlaid with a JSON file's texts, and works out
 * the per-user folders for configuration and data. LoadConfig starts from the defaults and lets
 * the file replace values of keys already there, so the result has the same keys whatever the file
 * holds. A problem adds a line to the caller's list and leaves the default in place.
 */
#include "platform/app/Config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

namespace cd {

namespace {

// A variable that is unset, empty or relative is passed over, as the XDG standard asks. With
// XDG_CONFIG_HOME=conf and HOME=/home/me the result is /home/me/.config/citydrive; without HOME it
// starts at the working folder.
std::filesystem::path XdgDir(const char* variable, const char* fallbackUnderHome) {
    const char* set = std::getenv(variable);
    if (set && *set && std::filesystem::path(set).is_absolute())
        return std::filesystem::path(set) / "citydrive";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallbackUnderHome / "citydrive";
}

// 1 << 20 is 1,048,576 bytes; a file of exactly that size still passes.
constexpr off_t kLargestConfigFile = 1 << 20;

/// Reads `file` when it is a regular file of a sensible size. Opened without blocking, so a FIFO or
/// a device in its place cannot hold up the start; a missing file is no problem (the defaults hold).
bool ReadSmallRegularFile(const std::filesystem::path& file, std::string* text,
                          std::vector<std::string>* problems) {
    // O_CLOEXEC keeps the descriptor out of programs the game starts, and O_NOCTTY keeps a
    // terminal device from becoming the controlling one.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT)
            problems->push_back(file.string() + ": " + std::strerror(errno) + "; using the defaults");
        return false;
    }
    struct stat info {};
    std::string problem;
    // The checks ask the open descriptor, not the path, so they describe the very file that is
    // read below.
    if (fstat(fd, &info) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        problem = "not a regular file";
    else if (info.st_size > kLargestConfigFile)
        problem = "larger than " + std::to_string(kLargestConfigFile) + " bytes";
    char buffer[8192];
    ssize_t got = 0;
    // A problem found above skips the loop; a failed read sets one, which ends it. Zero is the end
    // of the file.
    while (problem.empty() && (got = read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            problem = std::strerror(errno);
        else
            text->append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    if (problem.empty()) return true;
    problems->push_back(file.string() + ": " + problem + "; using the defaults");
    return false;
}

}  // namespace

// These keys are also the list of known settings. GameHost::StartAds looks some of them up without
// testing for a miss, so they must stay.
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

ConfigMap LoadConfig(const std::filesystem::path& file, std::vector<std::string>* problems) {
    ConfigMap config = DefaultConfig();
    std::string text;
    if (!ReadSmallRegularFile(file, &text, problems)) return config;
    // The false turns exceptions off: broken JSON, or an empty file, comes back as a discarded
    // value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems->push_back(file.string() + ": not a JSON object of texts; using the defaults");
        return config;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!config.count(key)) {
            problems->push_back(file.string() + ": \"" + key + "\" is not a known setting; it is ignored");
        } else if (!value.is_string()) {
            // Numbers need quotes too: "2" is taken, a bare 2 is reported.
            problems->push_back(file.string() + ": \"" + key + "\" must be a text, not " +
                                std::string(value.type_name()) + "; it keeps its default");
        } else {
            config[key] = value.get<std::string>();
        }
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
