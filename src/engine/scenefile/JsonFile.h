// Reading a scene or prefab file as JSON. A malformed file is refused with the line and column where
// the parser stopped; a number beyond a double's range, or lists and objects nested deeper than
// kMaxJsonDepth, with the object and field they are in.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/scenefile/Where.h"

namespace cd {

/// How deeply lists and objects may nest in a scene or prefab file (every reader after the parser
/// walks the tree by recursion; the deepest real scene nests 16).
constexpr size_t kMaxJsonDepth = 100;

/// The JSON of `path`. `where` names the scene file being read and the object that needs `path` (a
/// prefab instance), or no object when `path` is the scene file itself.
nlohmann::json ReadJsonFile(const std::filesystem::path& path, const Where& where);

}  // namespace cd
