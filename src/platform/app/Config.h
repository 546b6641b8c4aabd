// Deployment configuration: the ad network ids and the two social links. Read from a JSON file of
// texts ({"key": "value"}); every key has a documented default (docs/configuration.md), so a missing
// file is fine and a broken one is named in one message and ignored.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace cd {

using ConfigMap = std::map<std::string, std::string, std::less<>>;

/// The defaults, as docs/configuration.md lists them.
ConfigMap DefaultConfig();

/// Defaults overlaid with the file's values; `message` gets one line when the file is unusable.
ConfigMap LoadConfig(const std::filesystem::path& file, std::string* message);

/// $XDG_CONFIG_HOME/citydrive/config.json, or ~/.config/citydrive/config.json.
std::filesystem::path DefaultConfigFile();

/// $XDG_DATA_HOME/citydrive/, or ~/.local/share/citydrive/: the saved state and the log file.
std::filesystem::path DefaultDataDir();

}  // namespace cd
