// Prefabs and repeats become plain objects before anything else is read.
//
// A prefab instance {"prefab": "Name", ...} is the template's object with the instance's own keys
// laid over its root, "fields" over its components' fields and "overrides" over objects below it. A
// template comes from the scene's "prefabs" or from prefabs/<Name>.json beside the scene, and may
// itself hold instances, but never (directly or through others) one of itself. An object with
// "repeat": N stands for N copies; in copy n every "{n}" (and every "{name}" of "each") is replaced,
// and "step" moves copy n by (n - 1) steps. The expansion works in place: each object is moved, not
// copied, except where copies are what is asked for (a template's use, a repeat's copies). The limits
// below are checked as the expansion goes, so a small file cannot make it run out of stack or memory.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scenefile/Where.h"

namespace cd {

/// How deeply objects nest once prefabs are expanded (the deepest real scene: 9).
constexpr size_t kMaxSceneDepth = 32;
/// Objects in a scene once prefabs and repeats are counted out; more is refused before it is built.
constexpr size_t kMaxSceneObjects = 50000;
/// Values (numbers, texts, lists, objects) that prefab instances and repeat copies may add in all,
/// so that a small file cannot ask for more memory than a machine has.
constexpr size_t kMaxCopiedValues = 5000000;

class PrefabExpander {
  public:
    /// `scenePrefabs` is the scene's "prefabs" ({} for none); the expander refers to it while it lives.
    PrefabExpander(const std::string& file, std::filesystem::path prefabDir,
                   const nlohmann::json& scenePrefabs);

    /// Expands every object of `list` (below the object at `parentPath`), in place.
    void ExpandList(nlohmann::json& list, const std::string& parentPath);

  private:
    /// Appends what `obj` expands to (one object, or a repeat's copies) to `out`.
    void Expand(nlohmann::json&& obj, const std::string& parentPath, nlohmann::json& out);
    void Repeat(nlohmann::json&& obj, const std::string& parentPath, nlohmann::json& out);
    nlohmann::json Instantiate(nlohmann::json&& instance, const std::string& parentPath);
    nlohmann::json FindPrefab(const std::string& name, const std::string& here);
    void ApplyOverrides(nlohmann::json& root, nlohmann::json&& overrides, const std::string& here);
    void ApplyPatch(nlohmann::json& target, nlohmann::json&& patch, const std::string& here);
    void PatchFields(nlohmann::json& target, const nlohmann::json& fields, const Where& at);
    Where At(const std::string& object, std::string field) const { return {file_, object, std::move(field)}; }
    [[noreturn]] void TooMany(const std::string& here) const;
    void SpendValues(const nlohmann::json& copy, const std::string& here, const char* field);

    const std::string& file_;
    std::filesystem::path prefabDir_;
    const nlohmann::json& scenePrefabs_;
    std::map<std::string, nlohmann::json> prefabFiles_;
    std::vector<std::string> expanding_;  ///< the prefabs being expanded, outermost first
    size_t objects_ = 0;                  ///< objects expanded so far, repeat copies included
    size_t copiedValues_ = 0;             ///< values of templates and copies made so far
};

}  // namespace cd
