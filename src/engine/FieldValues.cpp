#include "engine/FieldValues.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/AssetCatalog.h"
#include "engine/ClassRegistry.h"
#include "engine/Scene.h"

namespace cd {

using nlohmann::json;

namespace {

std::string Found(const json& v) {
    std::string text = v.dump();
    if (text.size() > 60) text.replace(57, std::string::npos, "...");
    return ", found " + text;
}

bool IsNumberArray(const json& v, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (const auto& e : v) {
        if (!e.is_number()) return false;
    }
    return true;
}

ObjectNode* Resolve(const json& v, const Scene& scene) {
    if (!v.is_string()) return nullptr;
    return scene.FindPath(v.get<std::string>());
}

json PathOrNull(const ObjectNode* node) {
    return node ? json(Scene::PathOf(node)) : json(nullptr);
}

}  // namespace

bool IsReferenceKind(FieldKind kind) {
    switch (kind) {
        case FieldKind::Object:
        case FieldKind::ObjectList:
        case FieldKind::Label:
        case FieldKind::Slider:
        case FieldKind::Body:
            return true;
        default:
            return false;
    }
}

std::string CheckFieldValue(FieldKind kind, const json& v) {
    switch (kind) {
        case FieldKind::Int:
            if (v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                v.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
                return "";
            }
            return "expected a 32-bit integer" + Found(v);
        case FieldKind::Float:
            return v.is_number() ? "" : "expected a number" + Found(v);
        case FieldKind::Bool:
            return v.is_boolean() ? "" : "expected true or false" + Found(v);
        case FieldKind::Text:
            return v.is_string() ? "" : "expected a text in double quotes" + Found(v);
        case FieldKind::Vector:
            return IsNumberArray(v, 3) ? "" : "expected [x, y, z]" + Found(v);
        case FieldKind::Color:
            return IsNumberArray(v, 4) || IsNumberArray(v, 3) ? "" : "expected [r, g, b, a]" + Found(v);
        case FieldKind::Object:
        case FieldKind::Label:
        case FieldKind::Slider:
        case FieldKind::Body:
            return v.is_string() || v.is_null() ? "" : "expected an object path" + Found(v);
        case FieldKind::ObjectList:
            if (!v.is_array()) return "expected a list of object paths" + Found(v);
            for (const auto& e : v) {
                if (!e.is_string()) return "expected a list of object paths" + Found(v);
            }
            return "";
        case FieldKind::Sound:
            return v.is_string() || v.is_null() ? "" : "expected a sound clip name" + Found(v);
        case FieldKind::Material:
            return v.is_string() || v.is_null() ? "" : "expected a material name" + Found(v);
        case FieldKind::Event:
            if (!v.is_array())
                return "expected a list of bindings [{\"object\", \"class\", \"operation\"}]" + Found(v);
            return "";
    }
    return "unknown field kind";
}

void AssignField(Component& component, const FieldInfo& field, const json& v, const Scene& scene,
                 const AssetCatalog& assets) {
    void* at = field.address(component);
    switch (field.kind) {
        case FieldKind::Int:
            *static_cast<int32_t*>(at) = v.get<int32_t>();
            break;
        case FieldKind::Float:
            *static_cast<float*>(at) = v.get<float>();
            break;
        case FieldKind::Bool:
            *static_cast<bool*>(at) = v.get<bool>();
            break;
        case FieldKind::Text:
            *static_cast<std::string*>(at) = v.get<std::string>();
            break;
        case FieldKind::Vector:
            *static_cast<Vec3*>(at) = Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
            break;
        case FieldKind::Color:
            *static_cast<Vec4*>(at) = Vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                           v.size() > 3 ? v[3].get<float>() : 1.0f);
            break;
        case FieldKind::Object:
            *static_cast<SceneObject*>(at) = SceneObject(Resolve(v, scene));
            break;
        case FieldKind::ObjectList: {
            auto& list = *static_cast<std::vector<SceneObject>*>(at);
            list.clear();
            for (const auto& e : v)
                list.emplace_back(Resolve(e, scene));
            break;
        }
        case FieldKind::Label:
            *static_cast<TextLabel*>(at) = TextLabel(Resolve(v, scene));
            break;
        case FieldKind::Slider:
            *static_cast<Slider*>(at) = Slider(Resolve(v, scene));
            break;
        case FieldKind::Body:
            *static_cast<RigidBody*>(at) = RigidBody(Resolve(v, scene));
            break;
        case FieldKind::Sound:
            *static_cast<SoundClip*>(at) =
                SoundClip(v.is_string() ? assets.FindClip(v.get<std::string>()) : nullptr);
            break;
        case FieldKind::Material:
            *static_cast<Material*>(at) =
                Material(v.is_string() ? scene.FindMaterial(v.get<std::string>()) : nullptr);
            break;
        case FieldKind::Event: {
            Event& event = *static_cast<Event*>(at);
            event.targets.clear();
            for (const auto& b : v) {
                const ClassInfo* cls = ClassRegistry::Find(b["class"].get<std::string>());
                event.targets.push_back({scene.FindPath(b["object"].get<std::string>()), cls,
                                         cls->FindOperation(b["operation"].get<std::string>()),
                                         b.value("argument", std::string())});
            }
            break;
        }
    }
}

json ReadField(Component& component, const FieldInfo& field) {
    void* at = field.address(component);
    switch (field.kind) {
        case FieldKind::Int:
            return *static_cast<int32_t*>(at);
        case FieldKind::Float:
            return *static_cast<float*>(at);
        case FieldKind::Bool:
            return *static_cast<bool*>(at);
        case FieldKind::Text:
            return *static_cast<std::string*>(at);
        case FieldKind::Vector: {
            Vec3 p = *static_cast<Vec3*>(at);
            return json::array({p.x, p.y, p.z});
        }
        case FieldKind::Color: {
            Vec4 c = *static_cast<Vec4*>(at);
            return json::array({c.x, c.y, c.z, c.w});
        }
        case FieldKind::Object:
            return PathOrNull(static_cast<SceneObject*>(at)->node());
        case FieldKind::ObjectList: {
            json list = json::array();
            for (const SceneObject& o : *static_cast<std::vector<SceneObject>*>(at))
                list.push_back(PathOrNull(o.node()));
            return list;
        }
        case FieldKind::Label:
            return PathOrNull(static_cast<TextLabel*>(at)->node());
        case FieldKind::Slider:
            return PathOrNull(static_cast<Slider*>(at)->node());
        case FieldKind::Body:
            return PathOrNull(static_cast<RigidBody*>(at)->node());
        case FieldKind::Sound: {
            const SoundClip& clip = *static_cast<SoundClip*>(at);
            return clip.IsSet() ? json(clip.name()) : json(nullptr);
        }
        case FieldKind::Material: {
            const Material& m = *static_cast<Material*>(at);
            return m.IsSet() ? json(m.name()) : json(nullptr);
        }
        case FieldKind::Event: {
            json list = json::array();
            for (const EventTarget& t : static_cast<Event*>(at)->targets) {
                json b = {{"object", PathOrNull(t.object)},
                          {"class", t.cls->name},
                          {"operation", t.operation->name}};
                if (t.operation->takesArgument()) b["argument"] = t.argument;
                list.push_back(b);
            }
            return list;
        }
    }
    return nullptr;
}

bool FieldValueEquals(const json& actual, const json& expected) {
    if (actual.is_number() && expected.is_number()) {
        if (actual.is_number_float() || expected.is_number_float()) {
            return std::fabs(actual.get<double>() - expected.get<double>()) <= 1e-4;
        }
        return actual.get<int64_t>() == expected.get<int64_t>();
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) return false;
        for (size_t i = 0; i < actual.size(); ++i) {
            if (!FieldValueEquals(actual[i], expected[i])) return false;
        }
        return true;
    }
    return actual == expected;
}

}  // namespace cd
