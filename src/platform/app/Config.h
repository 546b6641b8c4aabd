// Deployment configuration: the ad network ids and the two social links. Read from a JSON file of
// texts ({"key": "value"}); every key has a documented default (docs/configuration.md), so a missing
// file is fine, and each problem of a broken one is named and the rest of the file still used.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace cd {

using ConfigMap = std::map<std::string, std::string, std::less<>>;

/// The defaults, as docs/configuration.md lists them.
ConfigMap DefaultConfig();

/// Defaults overlaid with the file's values; `problems` gets one line for each thing that is wrong
/// with the file (unreadable, not a regular file, not JSON, an unknown key, a value not a text).
ConfigMap LoadConfig(const std::filesystem::path& file, std::vector<std::string>* problems);

/// $XDG_CONFIG_HOME/citydrive/config.json, or ~/.config/citydrive/config.json.
std::filesystem::path DefaultConfigFile();

/// $XDG_DATA_HOME/citydrive/, or ~/.local/share/citydrive/: the saved state and the log file.
std::filesystem::path DefaultDataDir();

}  // namespace cd
