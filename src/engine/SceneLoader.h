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
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/ComponentClass.h"
#include "engine/ObjectNode.h"
#include "engine/Scene.h"

namespace cd {

class AssetCatalog;
class SceneList;

struct SceneError {
    std::string file;
    std::string object;  ///< path of the object, "" for the file as a whole
    std::string field;   ///< key or "Class.Field", "" when the object as a whole is wrong
    std::string what;
    std::string Message() const;
};

struct ComponentData {
    const ClassInfo* cls = nullptr;
    bool enabled = true;
    std::vector<std::pair<const FieldInfo*, nlohmann::json>> values;  ///< references made absolute
};

struct BindingData {
    std::string object;  ///< absolute path
    const ClassInfo* cls = nullptr;
    const OperationInfo* operation = nullptr;
    std::string argument;
};

struct ObjectData {
    std::string name;
    std::string tag;
    bool active = true;
    Transform local;
    std::optional<MeshPart> mesh;
    std::string meshMaterial;
    std::optional<ColliderPart> collider;
    std::optional<BodyPart> body;
    std::optional<CameraPart> camera;
    std::optional<AudioPart> audio;
    std::optional<UiWidget> widget;
    std::vector<BindingData> bindings;
    std::vector<ComponentData> components;
    std::vector<ObjectData> children;
};

struct SceneData {
    std::string name;
    std::filesystem::path file;
    std::vector<MaterialData> materials;
    std::vector<ObjectData> roots;
    size_t objectCount = 0;
};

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
    /// Builds the scene; everything was checked by Read, so this cannot fail.
    std::unique_ptr<Scene> Build(const SceneData& data) const;

  private:
    const SceneList& list_;
    const AssetCatalog& assets_;
};

}  // namespace cd
