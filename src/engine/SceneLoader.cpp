/*
 * Turns a scene file into a Scene in two steps. ReadFile parses the JSON, expands prefabs, reads
 * the objects and links them into a SceneData, without touching a Scene. Build then consumes that
 * data: it creates the objects and components, settles which are active, and last fills fields and
 * click bindings. The scene it returns is not live until Begin() is called.
 */
#include "engine/SceneLoader.h"

#include "engine/ComponentAccess.h"
#include "engine/FieldValues.h"
#include "engine/SceneList.h"
#include "engine/scenefile/JsonFile.h"
#include "engine/scenefile/ObjectReader.h"
#include "engine/scenefile/PartReaders.h"
#include "engine/scenefile/PrefabExpander.h"
#include "engine/scenefile/SceneLinker.h"
#include "engine/scenefile/Where.h"

namespace cd {

using nlohmann::json;

namespace {

// Relaxed order is enough for a bare number, but seeing a value tells another thread nothing about
// whether the scene data is ready.
void Report(std::atomic<float>* progress, float value) {
    if (progress) progress->store(value, std::memory_order_relaxed);
}

/// The file's top level: {"materials": {...}, "prefabs": {...}, "objects": [...]}.
void CheckTopLevel(const json& doc, const Where& at) {
    if (!doc.is_object()) at.Fail("expected {\"objects\": [...]}");
    // Refusing unknown keys catches misspellings such as "prefab". A "note" is accepted but
    // ReadFile does not read it.
    for (const auto& [key, value] : doc.items()) {
        if (key != "materials" && key != "prefabs" && key != "objects" && key != "note")
            at.Key(key).Fail("unknown key");
    }
    if (doc.contains("materials") && !doc["materials"].is_object())
        at.Key("materials").Fail("expected {\"Name\": {...}}");
    if (doc.contains("prefabs") && !doc["prefabs"].is_object())
        at.Key("prefabs").Fail("expected {\"Name\": {...}}");
    if (!doc.contains("objects") || !doc["objects"].is_array())
        at.Key("objects").Fail("expected a list of objects");
}

}  // namespace

std::unique_ptr<SceneData> SceneLoader::Read(int position, SceneError* error,
                                             std::atomic<float>* progress) const {
    return ReadFile(list_.FileOf(position), list_.name(position), error, progress);
}

// A SceneFailure thrown at any stage becomes *error and a null result; other exceptions pass
// through. Progress stops at 0.9 on success, and on failure stays at the last stage reached.
std::unique_ptr<SceneData> SceneLoader::ReadFile(const std::filesystem::path& file,
                                                 const std::string& sceneName, SceneError* error,
                                                 std::atomic<float>* progress) const {
    const std::string fileName = file.string();
    const std::string wholeFile;
    const Where top{fileName, wholeFile, ""};
    try {
        json doc = ReadJsonFile(file, top);
        Report(progress, 0.3f);
        CheckTopLevel(doc, top);
        auto data = std::make_unique<SceneData>();
        data->name = sceneName;
        data->file = file;
        if (doc.contains("materials")) {
            const Where materials = top.Key("materials");
            for (const auto& [name, entry] : doc["materials"].items())
                data->materials.push_back(ReadMaterial(name, entry, materials.Key(name)));
        }
        const json prefabs = doc.contains("prefabs") ? std::move(doc["prefabs"]) : json::object();
        PrefabExpander expander(fileName, file.parent_path() / "prefabs", prefabs);
        json& objects = doc["objects"];
        // Must run before ReadObjects, which reads this same list.
        expander.ExpandList(objects, "");
        Report(progress, 0.6f);
        data->roots = ReadObjects(objects, fileName, data->materials, &data->objectCount);
        Report(progress, 0.8f);
        SceneLinker(fileName, assets_).Link(*data);
        Report(progress, 0.9f);
        return data;
    } catch (const SceneFailure& failure) {
        *error = failure.error;
        return nullptr;
    }
}

namespace {

using Built = std::vector<std::pair<const ObjectData*, ObjectNode*>>;

// Adds the parent before its children, so built is in depth-first order. The state is moved out of
// data here, but components, values and bindings stay in place for Build, which follows the stored
// pointers.
void BuildObject(Scene& scene, ObjectData& data, ObjectNode* parent, Built& built) {
    ObjectNode* node = scene.CreateObject(std::move(data.state), parent);
    for (const ComponentData& c : data.components) {
        // The scene is not live yet, so this does not run Create() before the enabled flag and the
        // fields are set.
        Component* component = scene.AddComponent(node, *c.cls);
        engine::StateOf(*component).enabled = c.enabled;
    }
    built.emplace_back(&data, node);
    for (ObjectData& child : data.children)
        BuildObject(scene, child, node, built);
}

// CreateObject takes over the parent's activity and ignores the object's own activeSelf, so this
// pass corrects it from the root down. Under a root with activeSelf false, a child with activeSelf
// true also ends up inactive.
void ComputeActivation(ObjectNode* node, bool parentActive) {
    node->activeInHierarchy = parentActive && node->activeSelf;
    node->receiving = node->activeInHierarchy;
    for (ObjectNode* child : node->children)
        ComputeActivation(child, node->activeInHierarchy);
}

}  // namespace

std::unique_ptr<Scene> SceneLoader::Build(SceneData&& data) const {
    auto scene = std::make_unique<Scene>(data.name);
    for (auto& m : data.materials)
        scene->AdoptMaterial(std::move(m));
    Built built;
    built.reserve(data.objectCount);
    for (ObjectData& root : data.roots)
        BuildObject(*scene, root, nullptr, built);
    for (ObjectNode* root : scene->roots())
        ComputeActivation(root, true);
    // References are filled once every object exists.
    for (auto& [objectData, node] : built) {
        // Index i matches on both sides because BuildObject added one component per entry, in the
        // same order, to a new node.
        for (size_t i = 0; i < objectData->components.size(); ++i) {
            for (const auto& [field, value] : objectData->components[i].values)
                AssignField(*node->components[i], *field, value, *scene, assets_);
        }
        // Paths resolve against the finished tree, so a binding may name an object listed later in
        // the file. An object with bindings must have a widget.
        for (const BindingData& b : objectData->bindings)
            node->widget->onClick.targets.push_back(
                {scene->FindPath(b.object), b.cls, b.operation, b.argument});
    }
    return scene;
}

}  // namespace cd
