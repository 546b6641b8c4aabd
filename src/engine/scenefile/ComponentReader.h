// Components and bindings as a scene file writes them: the class must be registered, every field
// must be one of its fields with a value of the field's kind, and a binding must name an operation
// of its class with the argument the operation takes.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/scenefile/SceneData.h"
#include "engine/scenefile/Where.h"

namespace cd {

/// One binding {"object", "class", "operation", "argument"}; its object path is left as written.
BindingData ReadBinding(const nlohmann::json& v, const Where& at);

/// The object's "components" list.
std::vector<ComponentData> ReadComponents(const nlohmann::json& v, const Where& at);

}  // namespace cd
