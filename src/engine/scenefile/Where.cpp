/*
 * Builds the place names and the message of a refused scene.
 */
#include "engine/scenefile/Where.h"

namespace cd {

// Empty parts are left out: file a.json, object Car and no field give a.json: object "Car":
// unknown key.
std::string SceneError::Message() const {
    std::string m = file;
    if (!object.empty()) m += ": object \"" + object + "\"";
    if (!field.empty()) m += ", field \"" + field + "\"";
    return m + ": " + what;
}

void Where::Fail(std::string what) const {
    throw SceneFailure{{file, object, field, std::move(what)}};
}

Where Where::Key(std::string_view key) const {
    return {file, object, field.empty() ? std::string(key) : field + "." + std::string(key)};
}

Where Where::Index(size_t index) const {
    return {file, object, field + "[" + std::to_string(index) + "]"};
}

}  // namespace cd
