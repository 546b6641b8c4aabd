/*
 * Turns the expanded JSON list of a scene's root objects into a tree of ObjectData. ReadObjects
 * starts one ReadSceneObject per root; that settles the object's name and path, then lets
 * kObjectKeys deal with the other keys, and the "children" reader there calls ReadSceneObject
 * again. One Reading is handed down the whole recursion, so the object and collider totals cover
 * the scene and not a single object. The materials have to be read beforehand, since meshes look
 * theirs up by name.
 */
#include "engine/scenefile/ObjectReader.h"

#include "engine/ObjectPath.h"
#include "engine/scenefile/ComponentReader.h"
#include "engine/scenefile/PartReaders.h"
#include "engine/scenefile/ValueReaders.h"

namespace cd {

using nlohmann::json;

namespace {

// Holds only references and pointers to what ReadObjects was given or has on its stack, so it must
// not outlive that call.
struct Reading {
    const std::string& file;
    const std::vector<std::unique_ptr<MaterialData>>& materials;
    size_t* count;
    size_t* colliders;
};

// Declared ahead because the table below calls it for children while its own body needs the table.
ObjectData ReadSceneObject(const json& obj, const std::string& parentPath, const Reading& reading);

/// An object being read, with what its readers need besides.
struct Draft {
    ObjectData data;
    const Reading& reading;
};

const KeyTable<Draft> kObjectKeys = {
    {"tag", [](Draft& d, const json& v, const Where& at) { d.data.state.tag = ReadText(v, at); }},
    {"active", [](Draft& d, const json& v, const Where& at) { d.data.state.activeSelf = ReadBool(v, at); }},
    {"position",
     [](Draft& d, const json& v, const Where& at) { d.data.state.local.position = ReadVec3(v, at); }},
    {"rotation", [](Draft& d, const json& v,
                    const Where& at) { d.data.state.local.rotation = QuatFromEuler(ReadVec3(v, at)); }},
    {"scale", [](Draft& d, const json& v, const Where& at) { d.data.state.local.scale = ReadVec3(v, at); }},
    {"mesh", [](Draft& d, const json& v,
                const Where& at) { d.data.state.mesh = ReadMesh(v, at, d.reading.materials); }},
    {"collider",
     [](Draft& d, const json& v, const Where& at) {
         // Counted before the collider is read: the 10000th still passes, the 10001st fails.
         if (++*d.reading.colliders > kMaxSceneColliders)
             at.Fail("the scene holds more than " + std::to_string(kMaxSceneColliders) + " colliders");
         d.data.state.collider = ReadCollider(v, at);
     }},
    {"body", [](Draft& d, const json& v, const Where& at) { d.data.state.body = ReadBody(v, at); }},
    {"camera", [](Draft& d, const json& v, const Where& at) { d.data.state.camera = ReadCamera(v, at); }},
    {"audio", [](Draft& d, const json& v, const Where& at) { d.data.state.audio = ReadAudio(v, at); }},
    {"ui", [](Draft& d, const json& v,
              const Where& at) { d.data.state.widget = ReadWidget(v, at, &d.data.bindings); }},
    {"components",
     [](Draft& d, const json& v, const Where& at) { d.data.components = ReadComponents(v, at); }},
    {"children",
     [](Draft& d, const json& v, const Where& at) {
         if (!v.is_array()) at.Fail("expected a list of objects");
         // This object's path becomes the parent path of its children: "Lamp" under "City/Park" is
         // reported as "City/Park/Lamp".
         for (const json& child : v)
             d.data.children.push_back(ReadSceneObject(child, at.object, d.reading));
     }},
};

ObjectData ReadSceneObject(const json& obj, const std::string& parentPath, const Reading& reading) {
    // The name comes first because later messages are located by the path made from it. A value
    // that is no object fails here too, as contains is false for it.
    if (!obj.contains("name") || !obj["name"].is_string() || obj["name"].get<std::string>().empty()) {
        const std::string unnamed = parentPath.empty() ? "(root)" : parentPath + "/?";
        Where{reading.file, unnamed, "name"}.Fail("every object needs a non-empty name");
    }
    Draft draft{{}, reading};
    draft.data.state.name = obj["name"].get<std::string>();
    const std::string path = JoinPath(parentPath, draft.data.state.name);
    const Where at{reading.file, path, ""};
    // '/' separates the names in a path, so "A/B" could otherwise mean one object or the child B
    // of A.
    if (draft.data.state.name.find('/') != std::string::npos) at.Key("name").Fail("a name cannot hold '/'");
    ++*reading.count;
    // "name" is already read and "note" has no reader; listing both keeps them from being refused
    // as unknown keys.
    ReadKeys(draft, obj, kObjectKeys, at, {"name", "note"});
    // A member of a local is not moved on return by itself, so without std::move the whole subtree
    // would have to be copied.
    return std::move(draft.data);
}

}  // namespace

std::vector<ObjectData> ReadObjects(const json& objects, const std::string& file,
                                    const std::vector<std::unique_ptr<MaterialData>>& materials,
                                    size_t* count) {
    // Starts at zero for each call, whereas `count` goes on from the caller's value.
    size_t colliders = 0;
    const Reading reading{file, materials, count, &colliders};
    std::vector<ObjectData> roots;
    for (const json& obj : objects)
        roots.push_back(ReadSceneObject(obj, "", reading));
    return roots;
}

}  // namespace cd
