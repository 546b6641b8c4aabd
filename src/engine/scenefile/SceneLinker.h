// The last check of a read scene: every object path in a field or binding must name exactly one
// object that suits it (a label for a label field, the bound class for a binding), and every clip
// and material a field names must exist. Relative paths ("./Child", "../Sibling") are made absolute.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FieldKinds.h"
#include "engine/scenefile/SceneData.h"
#include "engine/scenefile/Where.h"

namespace cd {

class AssetCatalog;

class SceneLinker final : public FieldLinks {
  public:
    SceneLinker(const std::string& file, const AssetCatalog& assets) : file_(file), assets_(assets) {}

    /// Checks and rewrites the references of every object of `scene`.
    void Link(SceneData& scene);

  private:
    void Index(const ObjectData& o, const std::string& parentPath);
    void LinkObject(ObjectData& o, const std::string& parentPath);
    Where Here() const { return {file_, object_, field_}; }
    std::string Target(const std::string& ref, const TargetTest& test, const Where& at) const;
    std::string BindingTarget(const BindingData& b, const Where& at) const;

    std::string Object(const std::string& ref, const TargetTest& test, std::optional<size_t> index) override;
    void Bindings(nlohmann::json& bindings) override;
    void Clip(const std::string& name) override;
    void Material(const std::string& name) override;

    const std::string& file_;
    const AssetCatalog& assets_;
    const SceneData* scene_ = nullptr;
    std::unordered_map<std::string, std::vector<const ObjectData*>> byPath_;
    std::string object_;  ///< the object being linked
    std::string field_;   ///< its field being linked, "Class.Field"
};

}  // namespace cd
