// Objects as a scene file writes them, once prefabs and repeats are expanded: each key of an object
// has its reader, and any other key is refused.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scenefile/SceneData.h"

namespace cd {

/// The objects of the expanded list `objects` (the scene's roots), with their children; `count`
/// grows by the number of objects read. `materials` are the scene's, which meshes may name.
std::vector<ObjectData> ReadObjects(const nlohmann::json& objects, const std::string& file,
                                    const std::vector<std::unique_ptr<MaterialData>>& materials,
                                    size_t* count);

}  // namespace cd
