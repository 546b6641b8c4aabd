/*
 * Resolves the references of a read scene in two passes: Index files every object under its path,
 * then LinkObject visits the objects again and rewrites component fields and onClick bindings.
 * Field kinds that hold references supply a link function, which is handed this linker to call
 * back; object_ and field_ tell those callbacks which place to name in a refusal. Object paths are
 * resolved in Target, and a failed test throws out of Link, leaving the scene partly rewritten.
 */
#include "engine/scenefile/SceneLinker.h"

#include "engine/AssetCatalog.h"
#include "engine/JsonShapes.h"
#include "engine/ObjectPath.h"
#include "engine/scenefile/ComponentReader.h"

namespace cd {

using nlohmann::json;

void SceneLinker::Link(SceneData& scene) {
    scene_ = &scene;
    // Indexing must finish first, since a reference may point to an object later in the tree.
    for (const ObjectData& root : scene.roots)
        Index(root, "");
    for (ObjectData& root : scene.roots)
        LinkObject(root, "");
}

void SceneLinker::Index(const ObjectData& o, const std::string& parentPath) {
    const std::string path = JoinPath(parentPath, o.state.name);
    // Duplicate paths are collected, not refused: they matter only once something refers to them.
    // The pointers stay valid because linking never resizes the object lists.
    byPath_[path].push_back(&o);
    for (const ObjectData& c : o.children)
        Index(c, path);
}

void SceneLinker::LinkObject(ObjectData& o, const std::string& parentPath) {
    const std::string path = JoinPath(parentPath, o.state.name);
    object_ = path;
    for (ComponentData& c : o.components) {
        for (auto& [field, value] : c.values) {
            const FieldKindRow& row = RowOf(field->kind);
            if (!row.link) continue;
            field_ = c.cls->name + "." + field->name;
            row.link(value, *this);
        }
    }
    const Where onClick{file_, object_, "ui.onClick"};
    for (size_t i = 0; i < o.bindings.size(); ++i)
        o.bindings[i].object = BindingTarget(o.bindings[i], onClick.Index(i));
    // The recursion overwrites object_, so the children get their parent path from the local copy.
    for (ObjectData& c : o.children)
        LinkObject(c, path);
}

std::string SceneLinker::Target(const std::string& ref, const TargetTest& test, const Where& at) const {
    std::string absolute;
    if (!AbsolutePath(at.object, ref, &absolute)) at.Fail("\"" + ref + "\" climbs above the scene root");
    auto it = byPath_.find(absolute);
    if (it == byPath_.end()) at.Fail("no object at \"" + ref + "\"");
    if (it->second.size() > 1) {
        at.Fail("\"" + ref + "\" names " + std::to_string(it->second.size()) +
                " objects; give them different names");
    }
    // A test without a suits function accepts any object.
    if (test.suits && !test.suits(it->second.front()->state))
        at.Fail("\"" + ref + "\" has no " + std::string(test.needs));
    return absolute;
}

/// The absolute path of a binding's object, which must carry a component of the bound class.
std::string SceneLinker::BindingTarget(const BindingData& b, const Where& at) const {
    std::string absolute = Target(b.object, TargetTest{}, at);
    bool hasClass = false;
    // Target has already proved that the path is indexed exactly once, so at() and front() cannot
    // fail.
    for (const ComponentData& c : byPath_.at(absolute).front()->components)
        hasClass |= c.cls == b.cls;
    if (!hasClass) at.Fail("\"" + absolute + "\" has no " + b.cls->name + " component");
    return absolute;
}

std::string SceneLinker::Object(const std::string& ref, const TargetTest& test, std::optional<size_t> index) {
    return Target(ref, test, index ? Here().Index(*index) : Here());
}

void SceneLinker::Bindings(json& bindings) {
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Where at = Here().Index(i);
        bindings[i]["object"] = BindingTarget(ReadBinding(bindings[i], at), at);
    }
}

void SceneLinker::Clip(const std::string& name) {
    if (!assets_.FindClip(name))
        Here().Fail("no sound clip " + ShortJson(name) + " in assets/sounds/catalog.json");
}

void SceneLinker::Material(const std::string& name) {
    for (const auto& m : scene_->materials) {
        if (m->name == name) return;
    }
    Here().Fail("no material " + ShortJson(name) + " in the scene's materials");
}

}  // namespace cd
