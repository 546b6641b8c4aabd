/*
 * Turns field access into calls through the row that RowOf gives for the field's kind, so no kind
 * is handled by name here. A value should pass CheckFieldValue before AssignField, whose row
 * function expects a checked value.
 */
#include "engine/FieldValues.h"

#include <cmath>
#include <cstdint>

#include "engine/FieldKinds.h"

namespace cd {

using nlohmann::json;

bool IsReferenceKind(FieldKind kind) {
    return RowOf(kind).reference;
}

std::string CheckFieldValue(FieldKind kind, const json& v) {
    return RowOf(kind).check(v);
}

void AssignField(Component& component, const FieldInfo& field, const json& v, const Scene& scene,
                 const AssetCatalog& assets) {
    RowOf(field.kind).assign(field.address(component), v, scene, assets);
}

json ReadField(Component& component, const FieldInfo& field) {
    return RowOf(field.kind).read(field.address(component));
}

bool FieldValueEquals(const json& actual, const json& expected) {
    if (actual.is_number() && expected.is_number()) {
        // One float on either side brings in the tolerance, so 1 and 1.00005 are equal. Two
        // integers compare exactly, since a double would round large ones.
        if (actual.is_number_float() || expected.is_number_float()) {
            return std::fabs(actual.get<double>() - expected.get<double>()) <= 1e-4;
        }
        return actual.get<int64_t>() == expected.get<int64_t>();
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) return false;
        // Recursion carries the tolerance to the entries of vectors and nested lists.
        for (size_t i = 0; i < actual.size(); ++i) {
            if (!FieldValueEquals(actual[i], expected[i])) return false;
        }
        return true;
    }
    return actual == expected;
}

}  // namespace cd
