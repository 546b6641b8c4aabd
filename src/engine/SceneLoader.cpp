#include "engine/SceneLoader.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <unordered_map>

#include "core/ComponentClass.h"
#include "engine/AssetCatalog.h"
#include "engine/ClassRegistry.h"
#include "engine/ComponentAccess.h"
#include "engine/FieldValues.h"
#include "engine/ModelMeshes.h"
#include "engine/SceneList.h"

namespace cd {

using nlohmann::json;

std::string SceneError::Message() const {
    std::string m = file;
    if (!object.empty()) m += ": object \"" + object + "\"";
    if (!field.empty()) m += ", field \"" + field + "\"";
    return m + ": " + what;
}

namespace {

struct Failure {
    SceneError error;
};

constexpr int kMaxPrefabDepth = 16;
constexpr int kMaxRepeat = 10000;

std::string Shown(const json& v) {
    std::string text = v.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

/// In copy n of a repeat: a text that is exactly `placeholder` becomes `value` itself, and every
/// `placeholder` inside a longer text becomes the value written as text.
void Substitute(json& j, std::string_view placeholder, const json& value) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == placeholder) {
            j = value;
            return;
        }
        if (s.find(placeholder) == std::string::npos) return;
        const std::string written = value.is_string() ? value.get<std::string>() : value.dump();
        std::string out;
        for (size_t i = 0; i < s.size();) {
            if (s.compare(i, placeholder.size(), placeholder) == 0) {
                out += written;
                i += placeholder.size();
            } else {
                out += s[i++];
            }
        }
        j = out;
    } else if (j.is_array() || j.is_object()) {
        for (auto& e : j)
            Substitute(e, placeholder, value);
    }
}

class Reader {
  public:
    Reader(std::filesystem::path file, std::filesystem::path prefabDir, const AssetCatalog& assets)
        : file_(std::move(file)), prefabDir_(std::move(prefabDir)), assets_(assets) {}

    [[noreturn]] void Fail(std::string object, std::string field, std::string what) const {
        throw Failure{{file_.string(), std::move(object), std::move(field), std::move(what)}};
    }

    json ParseFile(const std::filesystem::path& path, const std::string& context) const {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            if (path == file_) Fail("", "", "cannot be read");
            Fail(context, "prefab", "prefab file " + path.filename().string() + " cannot be read");
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        try {
            return json::parse(text);
        } catch (const json::parse_error& e) {
            size_t line = 1, column = 1;
            for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
                if (text[i] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
            }
            std::string where = path == file_ ? "" : " in prefab file " + path.filename().string();
            Fail(context, "",
                 "malformed JSON" + where + " at line " + std::to_string(line) + ", column " +
                     std::to_string(column));
        }
    }

    void SetScenePrefabs(const json& prefabs) { scenePrefabs_ = prefabs; }

    // ---- Expansion: prefabs and repeats become plain objects ------------------------------------

    std::vector<json> Expand(const json& obj, const std::string& parentPath, int depth) {
        if (!obj.is_object()) Fail(parentPath, "", "expected an object {...}, found " + Shown(obj));
        const std::string here = ChildPath(parentPath, obj);
        if (obj.contains("repeat")) {
            const json& count = obj["repeat"];
            if (!count.is_number_integer() || count.get<int>() < 1 || count.get<int>() > kMaxRepeat) {
                Fail(here, "repeat", "expected a count from 1 to " + std::to_string(kMaxRepeat));
            }
            json single = obj;
            single.erase("repeat");
            json step = single.value("step", json(nullptr));
            single.erase("step");
            if (!step.is_null() && !IsVec(step, 3)) Fail(here, "step", "expected [dx, dy, dz]");
            const json each = single.value("each", json::object());
            single.erase("each");
            CheckEach(each, count.get<int>(), here);
            std::vector<json> out;
            for (int n = 1; n <= count.get<int>(); ++n) {
                std::vector<json> copy = Expand(single, parentPath, depth);
                for (json& c : copy) {
                    Substitute(c, "{n}", n);
                    for (const auto& [name, values] : each.items()) {
                        Substitute(c, "{" + name + "}", values[n - 1]);
                    }
                    if (!step.is_null()) {
                        json pos = c.value("position", json::array({0, 0, 0}));
                        if (!IsVec(pos, 3)) Fail(here, "position", "expected [x, y, z]");
                        for (int a = 0; a < 3; ++a)
                            pos[a] = pos[a].get<double>() + (n - 1) * step[a].get<double>();
                        c["position"] = pos;
                    }
                    out.push_back(std::move(c));
                }
            }
            return out;
        }
        if (obj.contains("step")) Fail(here, "step", "a step needs a repeat");
        if (obj.contains("each")) Fail(here, "each", "each needs a repeat");
        if (obj.contains("prefab")) return {Instantiate(obj, parentPath, depth)};
        if (obj.contains("overrides") || obj.contains("fields")) {
            Fail(here, obj.contains("fields") ? "fields" : "overrides",
                 "only a prefab instance takes overrides; put fields in \"components\"");
        }
        json result = obj;
        if (obj.contains("children")) {
            if (!obj["children"].is_array()) Fail(here, "children", "expected a list of objects");
            result["children"] = ExpandList(obj["children"], here, depth);
        }
        return {result};
    }

    json ExpandList(const json& list, const std::string& parentPath, int depth) {
        json out = json::array();
        for (const json& child : list) {
            for (json& e : Expand(child, parentPath, depth))
                out.push_back(std::move(e));
        }
        return out;
    }

    /// `each` gives every copy of a repeat its own values: {"title": ["A", "B", ...]}, one per copy.
    void CheckEach(const json& each, int count, const std::string& here) const {
        if (!each.is_object()) Fail(here, "each", "expected {\"name\": [one value per copy]}");
        for (const auto& [name, values] : each.items()) {
            if (name == "n" || !SceneList::IsPlainName(name)) {
                Fail(here, "each." + name, "names are letters, digits and underscores, and not \"n\"");
            }
            if (!values.is_array() || values.size() != static_cast<size_t>(count)) {
                Fail(here, "each." + name,
                     "expected a list of " + std::to_string(count) + " values, one per copy");
            }
        }
    }

    // ---- Conversion: checked JSON becomes ObjectData --------------------------------------------

    ObjectData Convert(const json& obj, const std::string& parentPath, const SceneData& scene) {
        ObjectData data;
        if (!obj.contains("name") || !obj["name"].is_string() || obj["name"].get<std::string>().empty()) {
            Fail(parentPath.empty() ? "(root)" : parentPath + "/?", "name",
                 "every object needs a non-empty name");
        }
        data.name = obj["name"].get<std::string>();
        const std::string path = parentPath.empty() ? data.name : parentPath + "/" + data.name;
        if (data.name.find('/') != std::string::npos) Fail(path, "name", "a name cannot hold '/'");
        ++count_;

        for (const auto& [key, value] : obj.items()) {
            if (key == "name" || key == "note") continue;
            if (key == "tag")
                data.tag = Text(value, path, key);
            else if (key == "active")
                data.active = Bool(value, path, key);
            else if (key == "position")
                data.local.position = Vec(value, path, key);
            else if (key == "rotation")
                data.local.rotation = QuatFromEuler(Vec(value, path, key));
            else if (key == "scale")
                data.local.scale = Vec(value, path, key);
            else if (key == "mesh")
                ConvertMesh(value, path, scene, data);
            else if (key == "collider")
                data.collider = ConvertCollider(value, path);
            else if (key == "body")
                data.body = ConvertBody(value, path);
            else if (key == "camera")
                data.camera = ConvertCamera(value, path);
            else if (key == "audio")
                data.audio = ConvertAudio(value, path);
            else if (key == "ui")
                ConvertWidget(value, path, data);
            else if (key == "components")
                ConvertComponents(value, path, data);
            else if (key == "children") {
                if (!value.is_array()) Fail(path, key, "expected a list of objects");
                for (const json& child : value)
                    data.children.push_back(Convert(child, path, scene));
            } else {
                Fail(path, key, "unknown key");
            }
        }
        return data;
    }

    size_t count() const { return count_; }

    // ---- References ------------------------------------------------------------------------------

    void ResolveReferences(SceneData& scene) {
        std::function<void(ObjectData&, const std::string&)> index = [&](ObjectData& o,
                                                                         const std::string& parent) {
            std::string path = parent.empty() ? o.name : parent + "/" + o.name;
            byPath_[path].push_back(&o);
            for (ObjectData& c : o.children)
                index(c, path);
        };
        for (ObjectData& root : scene.roots)
            index(root, "");
        std::function<void(ObjectData&, const std::string&)> resolve = [&](ObjectData& o,
                                                                           const std::string& parent) {
            std::string path = parent.empty() ? o.name : parent + "/" + o.name;
            for (ComponentData& c : o.components) {
                for (auto& [field, value] : c.values) {
                    if (field->kind == FieldKind::Material && value.is_string()) {
                        bool known = false;
                        for (const MaterialData& m : scene.materials)
                            known |= m.name == value.get<std::string>();
                        if (!known) {
                            Fail(path, c.cls->name + "." + field->name,
                                 "no material " + Shown(value) + " in the scene's materials");
                        }
                    }
                    std::string where = c.cls->name + "." + field->name;
                    if (field->kind == FieldKind::Event) {
                        for (size_t i = 0; i < value.size(); ++i) {
                            std::string at = where + "[" + std::to_string(i) + "]";
                            BindingData b = ConvertBinding(value[i], path, at);
                            value[i]["object"] = ResolveBinding(b, path, at);
                        }
                        continue;
                    }
                    if (!IsReferenceKind(field->kind)) continue;
                    if (field->kind == FieldKind::ObjectList) {
                        for (size_t i = 0; i < value.size(); ++i) {
                            value[i] = Target(value[i].get<std::string>(), path,
                                              where + "[" + std::to_string(i) + "]", FieldKind::Object);
                        }
                    } else if (value.is_string() && !value.get<std::string>().empty()) {
                        value = Target(value.get<std::string>(), path, where, field->kind);
                    } else {
                        value = nullptr;
                    }
                }
            }
            for (size_t i = 0; i < o.bindings.size(); ++i) {
                o.bindings[i].object =
                    ResolveBinding(o.bindings[i], path, "ui.onClick[" + std::to_string(i) + "]");
            }
            for (ObjectData& c : o.children)
                resolve(c, path);
        };
        for (ObjectData& root : scene.roots)
            resolve(root, "");
    }

  private:
    /// The absolute path of a binding's object, which must carry a component of the bound class.
    std::string ResolveBinding(const BindingData& b, const std::string& path, const std::string& where) {
        std::string absolute = Target(b.object, path, where, FieldKind::Object);
        const ObjectData* target = byPath_[absolute].front();
        bool hasClass = false;
        for (const ComponentData& c : target->components)
            hasClass |= c.cls == b.cls;
        if (!hasClass) Fail(path, where, "\"" + absolute + "\" has no " + b.cls->name + " component");
        return absolute;
    }

    static bool IsVec(const json& v, size_t n) {
        if (!v.is_array() || v.size() != n) return false;
        for (const auto& e : v) {
            if (!e.is_number()) return false;
        }
        return true;
    }

    static std::string ChildPath(const std::string& parent, const json& obj) {
        std::string name = obj.is_object() && obj.contains("name") && obj["name"].is_string()
                               ? obj["name"].get<std::string>()
                               : (obj.is_object() && obj.contains("prefab") && obj["prefab"].is_string()
                                      ? "(" + obj["prefab"].get<std::string>() + ")"
                                      : "?");
        return parent.empty() ? name : parent + "/" + name;
    }

    std::string Text(const json& v, const std::string& path, const std::string& key) const {
        if (!v.is_string()) Fail(path, key, "expected a text in double quotes, found " + Shown(v));
        return v.get<std::string>();
    }
    bool Bool(const json& v, const std::string& path, const std::string& key) const {
        if (!v.is_boolean()) Fail(path, key, "expected true or false, found " + Shown(v));
        return v.get<bool>();
    }
    float Number(const json& v, const std::string& path, const std::string& key) const {
        if (!v.is_number()) Fail(path, key, "expected a number, found " + Shown(v));
        return v.get<float>();
    }
    int Integer(const json& v, const std::string& path, const std::string& key) const {
        if (!v.is_number_integer()) Fail(path, key, "expected an integer, found " + Shown(v));
        return v.get<int>();
    }
    Vec3 Vec(const json& v, const std::string& path, const std::string& key) const {
        if (!IsVec(v, 3)) Fail(path, key, "expected [x, y, z], found " + Shown(v));
        return Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    glm::vec2 Vec2(const json& v, const std::string& path, const std::string& key) const {
        if (!IsVec(v, 2)) Fail(path, key, "expected [x, y], found " + Shown(v));
        return glm::vec2(v[0].get<float>(), v[1].get<float>());
    }
    Vec4 Vec4Of(const json& v, const std::string& path, const std::string& key) const {
        if (IsVec(v, 3)) return Vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), 1.0f);
        if (!IsVec(v, 4)) Fail(path, key, "expected [r, g, b, a], found " + Shown(v));
        return Vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>());
    }
    const json& Object(const json& v, const std::string& path, const std::string& key) const {
        if (!v.is_object()) Fail(path, key, "expected {...}, found " + Shown(v));
        return v;
    }

    void ConvertMesh(const json& v, const std::string& path, const SceneData& scene, ObjectData& data) const {
        static const std::map<std::string, MeshShape> shapes = {
            {"box", MeshShape::Box},       {"plane", MeshShape::Plane}, {"cylinder", MeshShape::Cylinder},
            {"sphere", MeshShape::Sphere}, {"cone", MeshShape::Cone},   {"capsule", MeshShape::Capsule},
            {"wedge", MeshShape::Wedge}};
        MeshPart mesh;
        std::string model, node;
        for (const auto& [key, value] : Object(v, path, "mesh").items()) {
            std::string where = "mesh." + key;
            if (key == "model" || key == "node") {
                std::string& name = key == "model" ? model : node;
                name = Text(value, path, where);
                if (!IsAssetName(name))
                    Fail(path, where,
                         "a model or node name is letters, digits, '_' and '-', found " + Shown(value));
            } else if (key == "text") {
                mesh.textSurface = true;
                mesh.text = Text(value, path, where);
            } else if (key == "shape") {
                auto it = shapes.find(Text(value, path, where));
                if (it == shapes.end()) Fail(path, where, "unknown shape " + Shown(value));
                mesh.shape = it->second;
            } else if (key == "size") {
                mesh.size = Vec(value, path, where);
            } else if (key == "material") {
                data.meshMaterial = Text(value, path, where);
                bool known = false;
                for (const MaterialData& m : scene.materials)
                    known |= m.name == data.meshMaterial;
                if (!known)
                    Fail(path, where, "no material \"" + data.meshMaterial + "\" in the scene's materials");
            } else {
                Fail(path, where, "unknown key");
            }
        }
        if (model.empty() != node.empty())
            Fail(path, model.empty() ? "mesh.model" : "mesh.node",
                 "a model mesh names both its model and its node");
        if (!model.empty()) mesh.model = ModelMeshId(model, node);
        data.mesh = mesh;
    }

    ColliderPart ConvertCollider(const json& v, const std::string& path) const {
        static const std::map<std::string, ColliderShape> shapes = {{"box", ColliderShape::Box},
                                                                    {"sphere", ColliderShape::Sphere},
                                                                    {"capsule", ColliderShape::Capsule},
                                                                    {"cylinder", ColliderShape::Cylinder},
                                                                    {"mesh", ColliderShape::Mesh}};
        ColliderPart c;
        for (const auto& [key, value] : Object(v, path, "collider").items()) {
            std::string where = "collider." + key;
            if (key == "shape") {
                auto it = shapes.find(Text(value, path, where));
                if (it == shapes.end()) Fail(path, where, "unknown shape " + Shown(value));
                c.shape = it->second;
            } else if (key == "size")
                c.size = Vec(value, path, where);
            else if (key == "center")
                c.center = Vec(value, path, where);
            else if (key == "radius")
                c.radius = Number(value, path, where);
            else if (key == "height")
                c.height = Number(value, path, where);
            else if (key == "trigger")
                c.trigger = Bool(value, path, where);
            else
                Fail(path, where, "unknown key");
        }
        return c;
    }

    BodyPart ConvertBody(const json& v, const std::string& path) const {
        BodyPart b;
        for (const auto& [key, value] : Object(v, path, "body").items()) {
            std::string where = "body." + key;
            if (key == "mass")
                b.mass = Number(value, path, where);
            else if (key == "kinematic")
                b.kinematic = Bool(value, path, where);
            else
                Fail(path, where, "unknown key");
        }
        return b;
    }

    CameraPart ConvertCamera(const json& v, const std::string& path) const {
        CameraPart c;
        for (const auto& [key, value] : Object(v, path, "camera").items()) {
            std::string where = "camera." + key;
            if (key == "fov")
                c.fieldOfView = Number(value, path, where);
            else if (key == "near")
                c.nearClip = Number(value, path, where);
            else if (key == "far")
                c.farClip = Number(value, path, where);
            else if (key == "priority")
                c.priority = Integer(value, path, where);
            else if (key == "viewport")
                c.viewport = Vec4Of(value, path, where);
            else
                Fail(path, where, "unknown key");
        }
        return c;
    }

    AudioPart ConvertAudio(const json& v, const std::string& path) const {
        AudioPart a;
        for (const auto& [key, value] : Object(v, path, "audio").items()) {
            if (key == "volume")
                a.volume = Number(value, path, "audio.volume");
            else
                Fail(path, "audio." + key, "unknown key");
        }
        return a;
    }

    void ConvertWidget(const json& v, const std::string& path, ObjectData& data) const {
        static const std::map<std::string, WidgetType> types = {
            {"panel", WidgetType::Panel}, {"label", WidgetType::Label},   {"button", WidgetType::Button},
            {"input", WidgetType::Input}, {"slider", WidgetType::Slider}, {"image", WidgetType::Image},
            {"gauge", WidgetType::Gauge}};
        UiWidget w;
        const json& ui = Object(v, path, "ui");
        if (!ui.contains("type")) Fail(path, "ui.type", "every widget needs a type");
        for (const auto& [key, value] : ui.items()) {
            std::string where = "ui." + key;
            if (key == "type") {
                auto it = types.find(Text(value, path, where));
                if (it == types.end()) Fail(path, where, "unknown widget type " + Shown(value));
                w.type = it->second;
            } else if (key == "text")
                w.text = Text(value, path, where);
            else if (key == "placeholder")
                w.placeholder = Text(value, path, where);
            else if (key == "maxLength")
                w.maxLength = Integer(value, path, where);
            else if (key == "value")
                w.value = Number(value, path, where);
            else if (key == "min")
                w.minValue = Number(value, path, where);
            else if (key == "max")
                w.maxValue = Number(value, path, where);
            else if (key == "anchor") {
                if (IsVec(value, 2)) {
                    w.anchor = Vec4(value[0].get<float>(), value[1].get<float>(), value[0].get<float>(),
                                    value[1].get<float>());
                } else {
                    if (!IsVec(value, 4)) Fail(path, where, "expected [x, y] or [minX, minY, maxX, maxY]");
                    w.anchor = Vec4Of(value, path, where);
                }
            } else if (key == "pivot")
                w.pivot = Vec2(value, path, where);
            else if (key == "pos")
                w.pos = Vec2(value, path, where);
            else if (key == "size")
                w.size = Vec2(value, path, where);
            else if (key == "color")
                w.color = Vec4Of(value, path, where);
            else if (key == "textColor")
                w.textColor = Vec4Of(value, path, where);
            else if (key == "fontSize")
                w.fontSize = Number(value, path, where);
            else if (key == "align") {
                w.align = Text(value, path, where);
                if (w.align != "left" && w.align != "center" && w.align != "right") {
                    Fail(path, where, "expected \"left\", \"center\" or \"right\"");
                }
            } else if (key == "image")
                w.image = Text(value, path, where);
            else if (key == "interactable")
                w.interactable = Bool(value, path, where);
            else if (key == "cancel")
                w.cancel = Bool(value, path, where);
            else if (key == "modal")
                w.modal = Bool(value, path, where);
            else if (key == "scroll")
                w.scroll = Bool(value, path, where);
            else if (key == "grid") {
                for (const auto& [gk, gv] : Object(value, path, where).items()) {
                    std::string gwhere = where + "." + gk;
                    if (gk == "columns")
                        w.gridColumns = Integer(gv, path, gwhere);
                    else if (gk == "cell")
                        w.gridCell = Vec2(gv, path, gwhere);
                    else if (gk == "spacing")
                        w.gridSpacing = Vec2(gv, path, gwhere);
                    else
                        Fail(path, gwhere, "unknown key");
                }
            } else if (key == "onClick") {
                if (!value.is_array()) Fail(path, where, "expected a list of bindings");
                for (size_t i = 0; i < value.size(); ++i) {
                    data.bindings.push_back(
                        ConvertBinding(value[i], path, "ui.onClick[" + std::to_string(i) + "]"));
                }
            } else {
                Fail(path, where, "unknown key");
            }
        }
        if (!data.bindings.empty() && w.type != WidgetType::Button)
            Fail(path, "ui.onClick", "only buttons take bindings");
        if (w.cancel && w.type != WidgetType::Button)
            Fail(path, "ui.cancel", "only a button can be a screen's cancel");
        if (w.modal && w.type != WidgetType::Panel) Fail(path, "ui.modal", "only a panel can be modal");
        data.widget = w;
    }

    BindingData ConvertBinding(const json& v, const std::string& path, const std::string& where) const {
        BindingData b;
        const json& entry = Object(v, path, where);
        for (const auto& [key, value] : entry.items()) {
            if (key != "object" && key != "class" && key != "operation" && key != "argument") {
                Fail(path, where + "." + key, "unknown key");
            }
        }
        if (!entry.contains("object") || !entry.contains("class") || !entry.contains("operation")) {
            Fail(path, where, "a binding needs \"object\", \"class\" and \"operation\"");
        }
        b.object = Text(entry["object"], path, where + ".object");
        b.cls = ClassRegistry::Find(Text(entry["class"], path, where + ".class"));
        if (!b.cls) Fail(path, where + ".class", "unknown component class " + Shown(entry["class"]));
        b.operation = b.cls->FindOperation(Text(entry["operation"], path, where + ".operation"));
        if (!b.operation) {
            Fail(path, where + ".operation", b.cls->name + " has no operation " + Shown(entry["operation"]));
        }
        if (entry.contains("argument")) {
            if (!entry["argument"].is_string()) Fail(path, where + ".argument", "expected a text argument");
            b.argument = entry["argument"].get<std::string>();
        }
        if (b.operation->takesArgument() != entry.contains("argument")) {
            Fail(path, where + ".argument",
                 b.cls->name + "." + b.operation->name +
                     (b.operation->takesArgument() ? " needs" : " takes no") + " argument");
        }
        if (b.operation->argument == ArgumentKind::Int) {
            char* end = nullptr;
            long value = std::strtol(b.argument.c_str(), &end, 10);
            if (b.argument.empty() || *end || value < INT32_MIN || value > INT32_MAX) {
                Fail(path, where + ".argument", "expected a whole number in a text, e.g. \"2\"");
            }
        }
        return b;
    }

    void ConvertComponents(const json& v, const std::string& path, ObjectData& data) const {
        if (!v.is_array()) Fail(path, "components", "expected a list of components");
        for (size_t i = 0; i < v.size(); ++i) {
            std::string where = "components[" + std::to_string(i) + "]";
            const json& entry = Object(v[i], path, where);
            if (!entry.contains("class")) Fail(path, where, "a component needs a \"class\"");
            ComponentData c;
            c.cls = ClassRegistry::Find(Text(entry["class"], path, where + ".class"));
            if (!c.cls) Fail(path, where + ".class", "unknown component class " + Shown(entry["class"]));
            for (const auto& [key, value] : entry.items()) {
                if (key == "class" || key == "note") continue;
                if (key == "enabled") {
                    c.enabled = Bool(value, path, c.cls->name + ".enabled");
                } else if (key == "fields") {
                    for (const auto& [fieldName, fieldValue] :
                         Object(value, path, c.cls->name + ".fields").items()) {
                        std::string fwhere = c.cls->name + "." + fieldName;
                        const FieldInfo* field = c.cls->FindField(fieldName);
                        if (!field) Fail(path, fwhere, c.cls->name + " has no field " + fieldName);
                        std::string problem = CheckFieldValue(field->kind, fieldValue);
                        if (!problem.empty()) Fail(path, fwhere, problem);
                        if (field->kind == FieldKind::Event) {
                            for (size_t e = 0; e < fieldValue.size(); ++e) {
                                ConvertBinding(fieldValue[e], path, fwhere + "[" + std::to_string(e) + "]");
                            }
                        }
                        if (field->kind == FieldKind::Sound && fieldValue.is_string() &&
                            !assets_.FindClip(fieldValue.get<std::string>())) {
                            Fail(path, fwhere,
                                 "no sound clip " + Shown(fieldValue) + " in assets/sounds/catalog.json");
                        }
                        c.values.emplace_back(field, fieldValue);
                    }
                } else {
                    Fail(path, where + "." + key, "unknown key");
                }
            }
            data.components.push_back(std::move(c));
        }
    }

    /// The absolute path that `ref` names from the object at `from`; fails unless it names exactly one
    /// object that suits the field.
    std::string Target(const std::string& ref, const std::string& from, const std::string& where,
                       FieldKind kind) {
        std::vector<std::string> parts;
        std::string_view rest = ref;
        bool relative = ref == "." || ref == ".." || ref.rfind("./", 0) == 0 || ref.rfind("../", 0) == 0;
        if (relative) {
            std::string_view f = from;
            while (!f.empty()) {
                size_t s = f.find('/');
                parts.emplace_back(f.substr(0, s));
                f = s == std::string_view::npos ? "" : f.substr(s + 1);
            }
        }
        while (!rest.empty()) {
            size_t s = rest.find('/');
            std::string_view part = rest.substr(0, s);
            rest = s == std::string_view::npos ? "" : rest.substr(s + 1);
            if (relative && part == ".") continue;
            if (relative && part == "..") {
                if (parts.empty()) Fail(from, where, "\"" + ref + "\" climbs above the scene root");
                parts.pop_back();
                continue;
            }
            parts.emplace_back(part);
        }
        std::string absolute;
        for (const std::string& p : parts)
            absolute += (absolute.empty() ? "" : "/") + p;
        auto it = byPath_.find(absolute);
        if (it == byPath_.end()) Fail(from, where, "no object at \"" + ref + "\"");
        if (it->second.size() > 1)
            Fail(from, where,
                 "\"" + ref + "\" names " + std::to_string(it->second.size()) +
                     " objects; give them different names");
        const ObjectData* target = it->second.front();
        const bool isText = (target->widget && (target->widget->type == WidgetType::Label ||
                                                target->widget->type == WidgetType::Input ||
                                                target->widget->type == WidgetType::Button)) ||
                            (target->mesh && target->mesh->textSurface);
        if (kind == FieldKind::Label && !isText)
            Fail(from, where, "\"" + ref + "\" has no label, input field or text surface");
        if (kind == FieldKind::Slider && !(target->widget && (target->widget->type == WidgetType::Slider ||
                                                              target->widget->type == WidgetType::Gauge))) {
            Fail(from, where, "\"" + ref + "\" has no slider or gauge");
        }
        if (kind == FieldKind::Body && !target->body) Fail(from, where, "\"" + ref + "\" has no rigid body");
        return absolute;
    }

    json FindPrefab(const std::string& name, const std::string& context) {
        if (scenePrefabs_.is_object() && scenePrefabs_.contains(name)) return scenePrefabs_[name];
        if (!SceneList::IsPlainName(name)) {
            Fail(context, "prefab",
                 "prefab names are letters, digits and underscores, found \"" + name + "\"");
        }
        auto it = prefabFiles_.find(name);
        if (it != prefabFiles_.end()) return it->second;
        std::filesystem::path file = prefabDir_ / (name + ".json");
        if (!std::filesystem::exists(file)) Fail(context, "prefab", "no prefab \"" + name + "\"");
        json loaded = ParseFile(file, context);
        prefabFiles_[name] = loaded;
        return loaded;
    }

    json Instantiate(const json& instance, const std::string& parentPath, int depth) {
        const std::string here = ChildPath(parentPath, instance);
        if (depth >= kMaxPrefabDepth)
            Fail(here, "prefab", "prefabs nest deeper than 16 (a prefab containing itself?)");
        if (!instance["prefab"].is_string()) Fail(here, "prefab", "expected a prefab name");
        json templ = FindPrefab(instance["prefab"].get<std::string>(), here);
        if (!templ.is_object() || templ.contains("repeat")) {
            Fail(here, "prefab", "a prefab is one object {...} without a repeat");
        }
        std::vector<json> expanded = Expand(templ, parentPath, depth + 1);
        json root = expanded.front();
        json patch = instance;
        patch.erase("prefab");
        json overrides = patch.value("overrides", json::object());
        patch.erase("overrides");
        ApplyPatch(root, patch, here, depth);
        if (!overrides.is_object()) Fail(here, "overrides", "expected {\"Child/Path\": {...}}");
        for (const auto& [subPath, subPatch] : overrides.items()) {
            json* target = FindDescendant(root, subPath);
            if (!target) Fail(here, "overrides", "the prefab has no object \"" + subPath + "\"");
            if (!subPatch.is_object()) Fail(here, "overrides." + subPath, "expected {...}");
            if (subPatch.contains("name"))
                Fail(here, "overrides." + subPath, "an override cannot rename an object");
            ApplyPatch(*target, subPatch, here + "/" + subPath, depth);
        }
        return root;
    }

    static json* FindDescendant(json& root, std::string_view path) {
        json* at = &root;
        while (!path.empty()) {
            size_t s = path.find('/');
            std::string_view part = path.substr(0, s);
            path = s == std::string_view::npos ? "" : path.substr(s + 1);
            json* next = nullptr;
            if (at->contains("children") && (*at)["children"].is_array()) {
                for (json& c : (*at)["children"]) {
                    if (c.is_object() && c.value("name", "") == part) {
                        next = &c;
                        break;
                    }
                }
            }
            if (!next) return nullptr;
            at = next;
        }
        return at;
    }

    void ApplyPatch(json& target, const json& patch, const std::string& here, int depth) {
        for (const auto& [key, value] : patch.items()) {
            if (key == "prefab" || key == "overrides" || key == "repeat" || key == "step" || key == "each") {
                Fail(here, key, "not allowed here");
            } else if (key == "fields") {
                if (!value.is_object()) Fail(here, "fields", "expected {\"Class\": {\"Field\": value}}");
                for (const auto& [cls, fields] : value.items()) {
                    json* component = nullptr;
                    if (target.contains("components") && target["components"].is_array()) {
                        for (json& c : target["components"]) {
                            if (c.is_object() && c.value("class", "") == cls) {
                                component = &c;
                                break;
                            }
                        }
                    }
                    if (!component)
                        Fail(here, "fields." + cls, "the prefab has no " + cls + " component here");
                    if (!fields.is_object()) Fail(here, "fields." + cls, "expected {\"Field\": value}");
                    for (const auto& [f, fv] : fields.items())
                        (*component)["fields"][f] = fv;
                }
            } else if (key == "children") {
                if (!value.is_array()) Fail(here, "children", "expected a list of objects");
                json& children = target["children"];
                if (!children.is_array()) children = json::array();
                for (json& c : ExpandList(value, here, depth))
                    children.push_back(std::move(c));
            } else if (key == "components") {
                if (!value.is_array()) Fail(here, "components", "expected a list of components");
                json& components = target["components"];
                if (!components.is_array()) components = json::array();
                for (const json& c : value)
                    components.push_back(c);
            } else if (key == "ui" && value.is_object() && target.contains("ui") &&
                       target["ui"].is_object()) {
                for (const auto& [uk, uv] : value.items())
                    target["ui"][uk] = uv;
            } else {
                target[key] = value;
            }
        }
    }

    std::filesystem::path file_;
    std::filesystem::path prefabDir_;
    const AssetCatalog& assets_;
    json scenePrefabs_;
    std::map<std::string, json> prefabFiles_;
    std::unordered_map<std::string, std::vector<const ObjectData*>> byPath_;
    size_t count_ = 0;
};

void Report(std::atomic<float>* progress, float value) {
    if (progress) progress->store(value, std::memory_order_relaxed);
}

}  // namespace

std::unique_ptr<SceneData> SceneLoader::Read(int position, SceneError* error,
                                             std::atomic<float>* progress) const {
    return ReadFile(list_.FileOf(position), list_.name(position), error, progress);
}

std::unique_ptr<SceneData> SceneLoader::ReadFile(const std::filesystem::path& file,
                                                 const std::string& sceneName, SceneError* error,
                                                 std::atomic<float>* progress) const {
    Reader reader(file, file.parent_path() / "prefabs", assets_);
    try {
        json doc = reader.ParseFile(file, "");
        Report(progress, 0.3f);
        if (!doc.is_object()) reader.Fail("", "", "expected {\"objects\": [...]}");
        for (const auto& [key, value] : doc.items()) {
            if (key != "materials" && key != "prefabs" && key != "objects" && key != "note") {
                reader.Fail("", key, "unknown key");
            }
        }
        auto data = std::make_unique<SceneData>();
        data->name = sceneName;
        data->file = file;
        if (doc.contains("materials")) {
            if (!doc["materials"].is_object()) reader.Fail("", "materials", "expected {\"Name\": {...}}");
            for (const auto& [name, entry] : doc["materials"].items()) {
                MaterialData m;
                m.name = name;
                if (!entry.is_object())
                    reader.Fail("", "materials." + name, "expected {\"color\": [r, g, b, a]}");
                for (const auto& [key, value] : entry.items()) {
                    std::string where = "materials." + name + "." + key;
                    if (key == "color") {
                        std::string problem = CheckFieldValue(FieldKind::Color, value);
                        if (!problem.empty()) reader.Fail("", where, problem);
                        m.color = Vec4(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                       value.size() > 3 ? value[3].get<float>() : 1.0f);
                    } else if (key == "texture") {
                        if (!value.is_string()) reader.Fail("", where, "expected a texture name");
                        m.texture = value.get<std::string>();
                    } else {
                        reader.Fail("", where, "unknown key");
                    }
                }
                data->materials.push_back(std::move(m));
            }
        }
        if (doc.contains("prefabs")) {
            if (!doc["prefabs"].is_object()) reader.Fail("", "prefabs", "expected {\"Name\": {...}}");
            reader.SetScenePrefabs(doc["prefabs"]);
        }
        if (!doc.contains("objects") || !doc["objects"].is_array())
            reader.Fail("", "objects", "expected a list of objects");
        json objects = reader.ExpandList(doc["objects"], "", 0);
        Report(progress, 0.6f);
        for (const json& obj : objects)
            data->roots.push_back(reader.Convert(obj, "", *data));
        data->objectCount = reader.count();
        Report(progress, 0.8f);
        reader.ResolveReferences(*data);
        Report(progress, 0.9f);
        return data;
    } catch (const Failure& failure) {
        *error = failure.error;
        return nullptr;
    }
}

namespace {

void BuildObject(Scene& scene, const ObjectData& data, ObjectNode* parent,
                 std::vector<std::pair<const ObjectData*, ObjectNode*>>& built) {
    ObjectNode* node = scene.CreateObject(data.name, parent);
    node->tag = data.tag;
    node->activeSelf = data.active;
    node->local = data.local;
    if (data.mesh) {
        node->mesh = std::make_unique<MeshPart>(*data.mesh);
        node->mesh->material = data.meshMaterial.empty() ? nullptr : scene.FindMaterial(data.meshMaterial);
    }
    if (data.collider) node->collider = std::make_unique<ColliderPart>(*data.collider);
    if (data.body) node->body = std::make_unique<BodyPart>(*data.body);
    if (data.camera) node->camera = std::make_unique<CameraPart>(*data.camera);
    if (data.audio) node->audio = std::make_unique<AudioPart>(*data.audio);
    if (data.widget) node->widget = std::make_unique<UiWidget>(*data.widget);
    for (const ComponentData& c : data.components) {
        Component* component = scene.AddComponent(node, *c.cls);
        engine::StateOf(*component).enabled = c.enabled;
    }
    built.emplace_back(&data, node);
    for (const ObjectData& child : data.children)
        BuildObject(scene, child, node, built);
}

void ComputeActivation(ObjectNode* node, bool parentActive) {
    node->activeInHierarchy = parentActive && node->activeSelf;
    node->receiving = node->activeInHierarchy;
    for (ObjectNode* child : node->children)
        ComputeActivation(child, node->activeInHierarchy);
}

}  // namespace

std::unique_ptr<Scene> SceneLoader::Build(const SceneData& data) const {
    auto scene = std::make_unique<Scene>(data.name);
    for (const MaterialData& m : data.materials)
        *scene->AddMaterial(m.name) = m;
    std::vector<std::pair<const ObjectData*, ObjectNode*>> built;
    built.reserve(data.objectCount);
    for (const ObjectData& root : data.roots)
        BuildObject(*scene, root, nullptr, built);
    for (ObjectNode* root : scene->roots())
        ComputeActivation(root, true);
    // References are filled once every object exists.
    for (auto& [objectData, node] : built) {
        for (size_t i = 0; i < objectData->components.size(); ++i) {
            for (const auto& [field, value] : objectData->components[i].values) {
                AssignField(*node->components[i], *field, value, *scene, assets_);
            }
        }
        for (const BindingData& b : objectData->bindings) {
            node->widget->onClick.targets.push_back(
                {scene->FindPath(b.object), b.cls, b.operation, b.argument});
        }
    }
    return scene;
}

}  // namespace cd
