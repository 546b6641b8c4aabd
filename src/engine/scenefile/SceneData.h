// What the loader reads from a scene file: checked, with every reference made absolute, ready to be
// built into a Scene on the main loop.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentClass.h"
#include "engine/ObjectNode.h"
#include "engine/Scene.h"

namespace cd {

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
    ObjectState state;                  ///< what the scene's node is made of
    std::vector<BindingData> bindings;  ///< the widget's onClick, bound once every node exists
    std::vector<ComponentData> components;
    std::vector<ObjectData> children;
};

struct SceneData {
    std::string name;
    std::filesystem::path file;
    std::vector<std::unique_ptr<MaterialData>> materials;  ///< meshes point at these
    std::vector<ObjectData> roots;
    size_t objectCount = 0;
};

}  // namespace cd
