// Objects as a scene file writes them, once prefabs and repeats are expanded: each key of an object
// has its reader, and any other key is refused.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scenefile/SceneData.h"

namespace cd {

/// Colliders in one scene (the city has about 2,000). Bullet's broadphase tests every new collider
/// against those it overlaps, so many in one place cost the square of their number: 40,000 at one
/// point take a minute to load, 10,000 a few seconds.
constexpr size_t kMaxSceneColliders = 10000;

/// The objects of the expanded list `objects` (the scene's roots), with their children; `count`
/// grows by the number of objects read. `materials` are the scene's, which meshes may name.
std::vector<ObjectData> ReadObjects(const nlohmann::json& objects, const std::string& file,
                                    const std::vector<std::unique_ptr<MaterialData>>& materials,
                                    size_t* count);

}  // namespace cd
