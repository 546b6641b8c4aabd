/*
 * Translates between the JSON of a scene file and the typed members of components. Each member
 * type has a Codec, and MakeRow wraps it in a row of plain functions that work on untyped
 * addresses, so callers need only a FieldKind to reach the right one through RowOf. A value is
 * meant to pass the row's check first, then its link step where it has one, and then be assigned;
 * Assign relies on the shape Accepts has tested. Reading goes the other way and needs no scene.
 */
#include "engine/FieldKinds.h"

#include <array>
#include <cstdint>
#include <limits>

#include "engine/AssetCatalog.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonShapes.h"
#include "engine/Scene.h"

namespace cd {

using nlohmann::json;

namespace {

// Anything but a text, such as the null that Link writes for "none", gives no object.
ObjectNode* Resolve(const json& v, const Scene& scene) {
    return v.is_string() ? scene.FindPath(v.get<std::string>()) : nullptr;
}

json PathOrNull(const ObjectNode* node) {
    return node ? json(Scene::PathOf(node)) : json(nullptr);
}

/// How a scene file writes the values of one member type. Every codec says what a value must look
/// like (`Accepts`, with `kExpected` for the message), how it is stored and read back, and, for
/// values that name something in the scene, how the loader links it (`Link`).
template <class T>
struct Codec;

/// Numbers, flags and texts: a JSON value of the same type.
template <class T>
struct PlainCodec {
    static constexpr bool kReference = false;
    // The conversion throws on a value of the wrong type, so Accepts must have passed first.
    static void Assign(T& field, const json& v, const Scene&, const AssetCatalog&) { field = v.get<T>(); }
    static json Read(const T& field) { return field; }
};

template <>
struct Codec<int32_t> : PlainCodec<int32_t> {
    static constexpr std::string_view kExpected = "expected a 32-bit integer";
    static bool Accepts(const json& v) {
        // The type test comes first and refuses 3.0, which JSON holds as a float. The range test
        // then takes 2147483647 and refuses 2147483648, which would not fit the member.
        return v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
               v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    }
};

template <>
struct Codec<float> : PlainCodec<float> {
    static constexpr std::string_view kExpected = "expected a number";
    // Whole numbers pass too, so a file may write 3 for 3.0.
    static bool Accepts(const json& v) { return v.is_number(); }
};

template <>
struct Codec<bool> : PlainCodec<bool> {
    static constexpr std::string_view kExpected = "expected true or false";
    static bool Accepts(const json& v) { return v.is_boolean(); }
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
    static constexpr std::string_view kExpected = "expected a text in double quotes";
    static bool Accepts(const json& v) { return v.is_string(); }
};

template <>
struct Codec<Vec3> {
    static constexpr bool kReference = false;
    static constexpr std::string_view kExpected = "expected [x, y, z]";
    static bool Accepts(const json& v) { return IsNumberArray(v, 3); }
    static void Assign(Vec3& field, const json& v, const Scene&, const AssetCatalog&) {
        field = Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    static json Read(const Vec3& p) { return json::array({p.x, p.y, p.z}); }
};

/// Colours may leave out alpha, which is then 1.
template <>
struct Codec<Vec4> {
    static constexpr bool kReference = false;
    static constexpr std::string_view kExpected = "expected [r, g, b, a]";
    static bool Accepts(const json& v) { return IsNumberArray(v, 4) || IsNumberArray(v, 3); }
    static void Assign(Vec4& field, const json& v, const Scene&, const AssetCatalog&) {
        field = Vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                     v.size() > 3 ? v[3].get<float>() : 1.0f);
    }
    // Writes four numbers even when the file gave three: [1, 0, 0] reads back as [1, 0, 0, 1].
    static json Read(const Vec4& c) { return json::array({c.x, c.y, c.z, c.w}); }
};

/// Handles of one object, written as its path (null or "" for none).
template <class Handle>
struct HandleCodec {
    static constexpr bool kReference = true;
    static constexpr std::string_view kExpected = "expected an object path";
    static bool Accepts(const json& v) { return v.is_string() || v.is_null(); }
    // Rewrites the value in place: a path is replaced by what the links return for it, and an
    // empty text by null. Assign therefore meets a single form of "none".
    static void Link(json& v, FieldLinks& links) {
        if (v.is_string() && !v.get<std::string>().empty()) {
            // The target test comes from the specialisation for this handle, so a slider member
            // and a body member share this code but ask for different parts. std::nullopt marks a
            // value that stands alone, where a list passes a position.
            v = links.Object(v.get<std::string>(), Codec<Handle>::kTarget, std::nullopt);
        } else {
            v = nullptr;
        }
    }
    static void Assign(Handle& field, const json& v, const Scene& scene, const AssetCatalog&) {
        field = Handle(Resolve(v, scene));
    }
    static json Read(const Handle& field) { return PathOrNull(field.node()); }
};

// Works on the object's description. Buttons pass along with labels and input fields, and a mesh
// passes only if it has a text surface.
bool HasText(const ObjectState& o) {
    return (o.widget && (o.widget->type == WidgetType::Label || o.widget->type == WidgetType::Input ||
                         o.widget->type == WidgetType::Button)) ||
           (o.mesh && o.mesh->textSurface);
}
bool HasSlider(const ObjectState& o) {
    return o.widget && (o.widget->type == WidgetType::Slider || o.widget->type == WidgetType::Gauge);
}
bool HasBody(const ObjectState& o) {
    return o.body != nullptr;
}

template <>
struct Codec<SceneObject> : HandleCodec<SceneObject> {
    // A plain object handle asks for no particular part, so the test stays at its default.
    static constexpr TargetTest kTarget{};
};
template <>
struct Codec<TextLabel> : HandleCodec<TextLabel> {
    static constexpr TargetTest kTarget{"label, input field or text surface", HasText};
};
template <>
struct Codec<Slider> : HandleCodec<Slider> {
    static constexpr TargetTest kTarget{"slider or gauge", HasSlider};
};
template <>
struct Codec<RigidBody> : HandleCodec<RigidBody> {
    static constexpr TargetTest kTarget{"rigid body", HasBody};
};

template <>
struct Codec<std::vector<SceneObject>> {
    static constexpr bool kReference = true;
    static constexpr std::string_view kExpected = "expected a list of object paths";
    static bool Accepts(const json& v) {
        // A list cannot be null, unlike a single handle, and one entry that is not a text refuses
        // the whole. An empty list passes.
        if (!v.is_array()) return false;
        for (const auto& e : v) {
            if (!e.is_string()) return false;
        }
        return true;
    }
    static void Link(json& v, FieldLinks& links) {
        // Passes each entry's position along with its path, so that a list of three is linked as
        // 0, 1 and 2.
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = links.Object(v[i].get<std::string>(), TargetTest{}, i);
    }
    static void Assign(std::vector<SceneObject>& list, const json& v, const Scene& scene,
                       const AssetCatalog&) {
        // Assigning replaces the old entries; without this a second assignment would add to them.
        list.clear();
        // An entry that resolves to no object still takes its place as an empty handle, so
        // positions in the member match those in the file.
        for (const auto& e : v)
            list.emplace_back(Resolve(e, scene));
    }
    static json Read(const std::vector<SceneObject>& objects) {
        json list = json::array();
        for (const SceneObject& o : objects)
            list.push_back(PathOrNull(o.node()));
        return list;
    }
};

/// Assets named in the file (null for none): `Find` looks the name up, `kCheck` is how the loader
/// checks that it exists.
template <class Handle>
struct NamedCodec {
    static constexpr bool kReference = false;
    static bool Accepts(const json& v) { return v.is_string() || v.is_null(); }
    static void Link(json& v, FieldLinks& links) {
        // Calls the check chosen by the codec through a member pointer. The value itself is not
        // rewritten, so Assign still finds a name to look up; null has nothing to check.
        if (v.is_string()) (links.*Codec<Handle>::kCheck)(v.get<std::string>());
    }
    static void Assign(Handle& field, const json& v, const Scene& scene, const AssetCatalog& assets) {
        field = Handle(v.is_string() ? Codec<Handle>::Find(v.get<std::string>(), scene, assets) : nullptr);
    }
    // An unset handle is written as null, the form Accepts takes for "none".
    static json Read(const Handle& field) { return field.IsSet() ? json(field.name()) : json(nullptr); }
};

template <>
struct Codec<SoundClip> : NamedCodec<SoundClip> {
    static constexpr std::string_view kExpected = "expected a sound clip name";
    static constexpr auto kCheck = &FieldLinks::Clip;
    // Clips come from the asset catalogue while materials come from the scene, which is why Find
    // is given both and leaves one unnamed.
    static const ClipData* Find(const std::string& name, const Scene&, const AssetCatalog& assets) {
        return assets.FindClip(name);
    }
};

template <>
struct Codec<Material> : NamedCodec<Material> {
    static constexpr std::string_view kExpected = "expected a material name";
    static constexpr auto kCheck = &FieldLinks::Material;
    static const MaterialData* Find(const std::string& name, const Scene& scene, const AssetCatalog&) {
        return scene.FindMaterial(name);
    }
};

template <>
struct Codec<Event> {
    static constexpr bool kReference = false;
    static constexpr std::string_view kExpected =
        "expected a list of bindings [{\"object\", \"class\", \"operation\"}]";
    static bool Accepts(const json& v) { return v.is_array(); }
    static void Link(json& v, FieldLinks& links) { links.Bindings(v); }
    static void Assign(Event& event, const json& v, const Scene& scene, const AssetCatalog&) {
        event.targets.clear();
        for (const auto& b : v) {
            // The class must be a registered one, as its operation is looked up through cls
            // straight after.
            const ClassInfo* cls = ComponentRegistry::Find(b["class"].get<std::string>());
            // Keeps pointers to the registry's own records, which Event::Invoke later compares by
            // address with those of the components. A binding without an argument gets an empty
            // text.
            event.targets.push_back({scene.FindPath(b["object"].get<std::string>()), cls,
                                     cls->FindOperation(b["operation"].get<std::string>()),
                                     b.value("argument", std::string())});
        }
    }
    static json Read(const Event& event) {
        json list = json::array();
        for (const EventTarget& t : event.targets) {
            json b = {
                {"object", PathOrNull(t.object)}, {"class", t.cls->name}, {"operation", t.operation->name}};
            // Written only for an operation that takes one, so the other bindings read back with
            // just their three names.
            if (t.operation->takesArgument()) b["argument"] = t.argument;
            list.push_back(b);
        }
        return list;
    }
};

using LinkFunction = void (*)(json&, FieldLinks&);

// Tests at compile time whether the codec has a Link function. Numbers, flags, texts and vectors
// have none and get a null pointer, so whoever uses the row must test it before calling.
template <class C>
constexpr LinkFunction LinkOf() {
    if constexpr (requires(json& v, FieldLinks& links) { C::Link(v, links); }) {
        return [](json& v, FieldLinks& links) { C::Link(v, links); };
    } else {
        return nullptr;
    }
}

// Hides the type T behind functions that take untyped addresses. The casts are unchecked: the
// address given must be that of a T, the member type belonging to this kind.
template <class T>
constexpr FieldKindRow MakeRow(FieldKind kind) {
    using C = Codec<T>;
    return {kind,
            C::kReference,
            [](const json& v) {
                // An empty text means the value was accepted. Otherwise the message joins both
                // halves, as in "expected a number, found" and then a short form of the value.
                return C::Accepts(v) ? std::string() : std::string(C::kExpected) + ", found " + ShortJson(v);
            },
            LinkOf<C>(),
            [](void* at, const json& v, const Scene& scene, const AssetCatalog& assets) {
                C::Assign(*static_cast<T*>(at), v, scene, assets);
            },
            [](const void* at) { return C::Read(*static_cast<const T*>(at)); }};
}

#define CD_FIELD_KIND_ROW(kind, type) MakeRow<type>(FieldKind::kind),
// Expands the list of kinds into one row each, and the array takes its length from them. A kind
// added to the list needs a Codec for its type, or this does not compile.
constexpr std::array kRows = {CD_FIELD_KINDS(CD_FIELD_KIND_ROW)};
#undef CD_FIELD_KIND_ROW

// Checks that the row at position i describes the kind whose value is i.
constexpr bool RowsInKindOrder() {
    for (size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].kind != static_cast<FieldKind>(i)) return false;
    }
    return true;
}
// Stops the build when the order differs; otherwise RowOf would hand out another type's functions,
// and their casts would misread the member.
static_assert(RowsInKindOrder());

}  // namespace

const FieldKindRow& RowOf(FieldKind kind) {
    // Uses the kind directly as an index, with no search and no range test, so it must be one of
    // the listed kinds.
    return kRows[static_cast<size_t>(kind)];
}

}  // namespace cd
