// Field values as scene files write them: numbers, true/false, texts, [x, y, z] vectors, object paths,
// clip and material names. The loader fills fields with these, and the automation runner reads and
// compares them the same way.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/ComponentClass.h"

namespace cd {

class Scene;
class AssetCatalog;

/// "" when `value` can be stored in a field of this kind, else what is wrong ("expected an integer,
/// found \"x\""). Reference kinds accept a path text or null; whether the path exists is the loader's.
std::string CheckFieldValue(FieldKind kind, const nlohmann::json& value);

/// True for kinds whose value is an object path (or a list of them).
bool IsReferenceKind(FieldKind kind);

/// Stores a checked value; references are absolute paths of `scene`.
void AssignField(Component& component, const FieldInfo& field, const nlohmann::json& value,
                 const Scene& scene, const AssetCatalog& assets);

/// The field's value in scene-file form; references as absolute paths, unset ones as null.
nlohmann::json ReadField(Component& component, const FieldInfo& field);

/// Compares a field value with a written one, numbers by value (1 equals 1.0) and floats within 1e-4.
bool FieldValueEquals(const nlohmann::json& actual, const nlohmann::json& expected);

}  // namespace cd
