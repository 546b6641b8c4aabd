// One row per field kind (core/ComponentClass.h lists them): how a scene file writes a value of the
// kind, how it is stored in and read back from a component's field, and what the loader checks it
// names. Every place that handles field values goes through the row of the field's kind.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/ComponentClass.h"

namespace cd {

class AssetCatalog;
class Scene;
struct ObjectState;

/// What an object must carry to be the target of a reference field.
struct TargetTest {
    std::string_view needs;                       ///< "label or input field"; "" when any object will do
    bool (*suits)(const ObjectState&) = nullptr;  ///< nullptr when any object will do
};

/// What a value names in its scene, as the loader checks it: objects (whose paths it makes absolute),
/// bindings, sound clips and materials. Each refuses the scene when the name does not hold.
class FieldLinks {
  public:
    virtual ~FieldLinks() = default;
    /// The absolute path of the object `ref` names; `index` is the entry's place in a list field.
    virtual std::string Object(const std::string& ref, const TargetTest& test,
                               std::optional<size_t> index) = 0;
    /// Checks a list of bindings and makes their object paths absolute.
    virtual void Bindings(nlohmann::json& bindings) = 0;
    virtual void Clip(const std::string& name) = 0;
    virtual void Material(const std::string& name) = 0;
};

struct FieldKindRow {
    FieldKind kind;
    bool reference;  ///< the value is an object path, or a list of them
    /// "" when `value` can be stored in a field of this kind, else what is wrong ("expected an
    /// integer, found \"x\""). Reference kinds accept a path text or null.
    std::string (*check)(const nlohmann::json& value);
    /// Checks what a checked value names and makes its paths absolute; nullptr when it names nothing.
    void (*link)(nlohmann::json& value, FieldLinks& links);
    /// Stores a checked value, whose references are absolute paths of `scene`, in the field at `at`.
    void (*assign)(void* at, const nlohmann::json& value, const Scene& scene, const AssetCatalog& assets);
    /// The field's value in scene-file form; references as absolute paths, unset ones as null.
    nlohmann::json (*read)(const void* at);
};

const FieldKindRow& RowOf(FieldKind kind);

}  // namespace cd
