/*
 * Finds a class's fields and operations by exact name, the first match winning, and converts
 * button text to integers.
 */
#include "core/ComponentClass.h"

#include <cstdlib>

namespace cd {

int32_t IntArgument(const std::string& text) {
    // Parsing stops at the first non-digit: "12x" gives 12, "x" gives 0.
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operationName) const {
    for (const OperationInfo& o : operations) {
        if (o.name == operationName) return &o;
    }
    return nullptr;
}

}  // namespace cd
