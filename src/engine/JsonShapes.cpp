/*
 * Helpers for JSON values; ShortJson keeps 57 bytes of a longer text so that the three dots bring
 * it to exactly 60.
 */
#include "engine/JsonShapes.h"

namespace cd {

std::string ShortJson(const nlohmann::json& value) {
    std::string text = value.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

bool IsNumberArray(const nlohmann::json& value, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (const auto& e : value) {
        if (!e.is_number()) return false;
    }
    return true;
}

}  // namespace cd
