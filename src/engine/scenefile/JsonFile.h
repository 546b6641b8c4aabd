// Reading a scene or prefab file as JSON. A malformed file is refused with the line and column where
// the parser stopped.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/scenefile/Where.h"

namespace cd {

/// The JSON of `path`. `where` names the scene file being read and the object that needs `path` (a
/// prefab instance), or no object when `path` is the scene file itself.
nlohmann::json ReadJsonFile(const std::filesystem::path& path, const Where& where);

}  // namespace cd
