// Scene files: reading and checking them (on any thread), and building a Scene from what was read.
//
// A scene file is {"materials": {...}, "prefabs": {...}, "objects": [...]}. An object is
//   {"name", "tag", "active", "position", "rotation" (Euler degrees), "scale",
//    "mesh", "collider", "body", "camera", "audio", "ui", "components", "children"}
// and may instead instantiate a prefab: {"prefab": "Name", ...own keys override the template's root...,
// "fields": {"Class": {"Field": value}}, "overrides": {"Child/Path": {...}}}. Any object may carry
// "repeat": N (with "step": [dx, dy, dz]): it stands for N copies, and in copy n every text "{n}"
// inside it becomes n (a text that is exactly "{n}" becomes the number n).
// Object references are paths from the scene root ("Canvas/Menu/Basla") or relative to the object
// that holds the field ("./Child", "../Sibling"). docs/scenes.md has the whole format.
//
// Whatever is wrong (malformed JSON, unknown class, field or key, wrong type, dangling reference) is
// one SceneError naming the file, the object path and the field.
//
// The work is done in scenefile/, one job a file, in this order: JsonFile (the text, with the line
// and column of a syntax error), PrefabExpander (prefabs and repeats), ObjectReader with PartReaders
// and ComponentReader (one table of key readers per part), SceneLinker (references, clips, materials).
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/scenefile/SceneData.h"

namespace cd {

class AssetCatalog;
class SceneList;

class SceneLoader {
  public:
    SceneLoader(const SceneList& list, const AssetCatalog& assets) : list_(list), assets_(assets) {}

    /// Reads and checks the scene at a list position. Touches nothing but the file system, the class
    /// registry and the catalogue, so it may run on a loading thread; `progress` (if given) rises
    /// towards 0.9 as it goes.
    std::unique_ptr<SceneData> Read(int position, SceneError* error,
                                    std::atomic<float>* progress = nullptr) const;
    /// The same for a file of any name (tests, tools).
    std::unique_ptr<SceneData> ReadFile(const std::filesystem::path& file, const std::string& sceneName,
                                        SceneError* error, std::atomic<float>* progress = nullptr) const;
    /// Builds the scene out of what Read made (its objects' parts move into the scene); everything was
    /// checked by Read, so this cannot fail.
    std::unique_ptr<Scene> Build(SceneData&& data) const;

  private:
    const SceneList& list_;
    const AssetCatalog& assets_;
};

}  // namespace cd
