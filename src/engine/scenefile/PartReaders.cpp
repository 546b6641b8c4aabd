/*
 * Reads the parts of an object, and the scene's materials, from JSON into their structs. Each part
 * has a table that pairs a key with a reader, and ReadPart makes a default part and runs the table
 * over the JSON. Meshes and widgets need more than one key at a time to be judged, so ReadMesh and
 * ReadWidget first read the keys and then check how the values fit together. Errors go through
 * Where::Fail, which does not return, so the lines after a failed check can rely on what it
 * tested.
 */
#include "engine/scenefile/PartReaders.h"

#include <optional>

#include "engine/ModelMeshes.h"
#include "engine/scenefile/ComponentReader.h"
#include "engine/scenefile/ValueReaders.h"

namespace cd {

using nlohmann::json;

namespace {

// The result is a bit mask: a mesh stores a single one, a camera combines several with |=.
uint32_t ReadLayer(const json& v, const Where& at) {
    return ReadChoice<uint32_t>(v, at, {{"minimap", kMinimapLayer}, {"map", kBigMapLayer}},
                                "unknown layer (\"minimap\" or \"map\")");
}

// A key that is absent leaves the part's default value in place. Keys in `skip` are passed over by
// the table and left for the caller to handle.
template <class Part>
std::unique_ptr<Part> ReadPart(const json& v, const Where& at, const KeyTable<Part>& table,
                               std::initializer_list<std::string_view> skip = {}) {
    auto part = std::make_unique<Part>();
    ReadKeys(*part, v, table, at, skip);
    return part;
}

/// The material is named in the file and found among the scene's once the keys are read; a model
/// mesh gets its number once both its names are read.
struct MeshDraft {
    MeshPart mesh;
    // Optional so that a missing key, which leaves the mesh without a material, differs from an
    // empty name, which is still looked up.
    std::optional<std::string> material;
    std::string model, node;
};

std::string ReadAssetName(const json& v, const Where& at) {
    std::string name = ReadText(v, at);
    if (!IsAssetName(name))
        at.Fail("a model or node name is letters, digits, '_' and '-', found " + ShortJson(v));
    return name;
}

// These readers only store what they find; whatever depends on two keys or on the scene's
// materials waits for ReadMesh, so the order of the keys does not matter.
const KeyTable<MeshDraft> kMeshKeys = {
    {"shape",
     [](MeshDraft& d, const json& v, const Where& at) {
         d.mesh.shape = ReadChoice<MeshShape>(v, at,
                                              {{"box", MeshShape::Box},
                                               {"plane", MeshShape::Plane},
                                               {"cylinder", MeshShape::Cylinder},
                                               {"sphere", MeshShape::Sphere},
                                               {"cone", MeshShape::Cone},
                                               {"capsule", MeshShape::Capsule},
                                               {"wedge", MeshShape::Wedge}},
                                              "unknown shape");
     }},
    {"size", [](MeshDraft& d, const json& v, const Where& at) { d.mesh.size = ReadVec3(v, at); }},
    {"material", [](MeshDraft& d, const json& v, const Where& at) { d.material = ReadText(v, at); }},
    {"layer", [](MeshDraft& d, const json& v, const Where& at) { d.mesh.layer = ReadLayer(v, at); }},
    {"model", [](MeshDraft& d, const json& v, const Where& at) { d.model = ReadAssetName(v, at); }},
    {"node", [](MeshDraft& d, const json& v, const Where& at) { d.node = ReadAssetName(v, at); }},
    {"text",
     [](MeshDraft& d, const json& v, const Where& at) {
         // Set by the presence of the key, whatever the text says.
         d.mesh.textSurface = true;
         d.mesh.text = ReadText(v, at);
     }},
};

// Members that take the JSON value as it is go through Set; "shape" has a reader of its own
// because a word has to become an enum value.
const KeyTable<ColliderPart> kColliderKeys = {
    {"shape",
     [](ColliderPart& c, const json& v, const Where& at) {
         c.shape = ReadChoice<ColliderShape>(v, at,
                                             {{"box", ColliderShape::Box},
                                              {"sphere", ColliderShape::Sphere},
                                              {"capsule", ColliderShape::Capsule},
                                              {"cylinder", ColliderShape::Cylinder},
                                              {"mesh", ColliderShape::Mesh}},
                                             "unknown shape");
     }},
    {"size", Set<&ColliderPart::size>},
    {"center", Set<&ColliderPart::center>},
    {"radius", Set<&ColliderPart::radius>},
    {"height", Set<&ColliderPart::height>},
    {"trigger", Set<&ColliderPart::trigger>},
};

const KeyTable<BodyPart> kBodyKeys = {
    {"mass", Set<&BodyPart::mass>},
    {"kinematic", Set<&BodyPart::kinematic>},
};

const KeyTable<CameraPart> kCameraKeys = {
    {"fov", Set<&CameraPart::fieldOfView>},
    {"near", Set<&CameraPart::nearClip>},
    {"far", Set<&CameraPart::farClip>},
    {"priority", Set<&CameraPart::priority>},
    {"viewport", Set<&CameraPart::viewport>},
    {"layers",
     [](CameraPart& c, const json& v, const Where& at) {
         if (!v.is_array()) at.Fail("expected a list of layers, e.g. [\"minimap\"]");
         // ["minimap", "map"] sets both masks, and an empty list adds none. The index goes into
         // the place so that a message can point at the wrong entry.
         for (size_t i = 0; i < v.size(); ++i)
             c.layers |= ReadLayer(v[i], at.Index(i));
     }},
};

const KeyTable<AudioPart> kAudioKeys = {
    {"volume", Set<&AudioPart::volume>},
};

// "grid" is an object of its own in the file, but its values land in the widget itself, so this
// table works on UiWidget too.
const KeyTable<UiWidget> kGridKeys = {
    {"columns", Set<&UiWidget::gridColumns>},
    {"cell", Set<&UiWidget::gridCell>},
    {"spacing", Set<&UiWidget::gridSpacing>},
};

/// [x, y] is one anchor point; [minX, minY, maxX, maxY] spans a box.
void ReadAnchor(UiWidget& w, const json& v, const Where& at) {
    if (IsNumberArray(v, 2)) {
        // The point is used as both corners: [0.5, 1] becomes (0.5, 1, 0.5, 1), a box without
        // extent.
        w.anchor = Vec4(v[0].get<float>(), v[1].get<float>(), v[0].get<float>(), v[1].get<float>());
        return;
    }
    if (!IsNumberArray(v, 4)) at.Fail("expected [x, y] or [minX, minY, maxX, maxY]");
    w.anchor = ReadVec4(v, at);
}

// Rules that tie a key to the widget's type are not checked here, because "type" may be read after
// that key; ReadWidget checks them at the end.
const KeyTable<UiWidget> kWidgetKeys = {
    {"type",
     [](UiWidget& w, const json& v, const Where& at) {
         w.type = ReadChoice<WidgetType>(v, at,
                                         {{"panel", WidgetType::Panel},
                                          {"label", WidgetType::Label},
                                          {"button", WidgetType::Button},
                                          {"input", WidgetType::Input},
                                          {"slider", WidgetType::Slider},
                                          {"image", WidgetType::Image},
                                          {"gauge", WidgetType::Gauge}},
                                         "unknown widget type");
     }},
    {"text", Set<&UiWidget::text>},
    {"placeholder", Set<&UiWidget::placeholder>},
    {"maxLength", Set<&UiWidget::maxLength>},
    {"value", Set<&UiWidget::value>},
    {"min", Set<&UiWidget::minValue>},
    {"max", Set<&UiWidget::maxValue>},
    {"anchor", ReadAnchor},
    {"pivot", Set<&UiWidget::pivot>},
    {"pos", Set<&UiWidget::pos>},
    {"size", Set<&UiWidget::size>},
    {"color", Set<&UiWidget::color>},
    {"textColor", Set<&UiWidget::textColor>},
    {"fontSize", Set<&UiWidget::fontSize>},
    {"align",
     [](UiWidget& w, const json& v, const Where& at) {
         // Kept as text and not as an enum, so the comparison below is what limits it to the three
         // words.
         w.align = ReadText(v, at);
         if (w.align != "left" && w.align != "center" && w.align != "right")
             at.Fail("expected \"left\", \"center\" or \"right\"");
     }},
    {"image", Set<&UiWidget::image>},
    {"interactable", Set<&UiWidget::interactable>},
    {"cancel", Set<&UiWidget::cancel>},
    {"modal", Set<&UiWidget::modal>},
    {"covers", Set<&UiWidget::covers>},
    {"scroll", Set<&UiWidget::scroll>},
    {"grid", [](UiWidget& w, const json& v, const Where& at) { ReadKeys(w, v, kGridKeys, at); }},
};

// The material's name is no key of the entry; ReadMaterial gets it from its caller.
const KeyTable<MaterialData> kMaterialKeys = {
    {"color", Set<&MaterialData::color>},
    {"texture",
     [](MaterialData& m, const json& v, const Where& at) { m.texture = ReadText(v, at, "a texture name"); }},
};

}  // namespace

std::unique_ptr<MeshPart> ReadMesh(const json& v, const Where& at,
                                   const std::vector<std::unique_ptr<MaterialData>>& materials) {
    MeshDraft draft;
    ReadKeys(draft, v, kMeshKeys, at);
    // The two differ only when exactly one name was given, and the message goes to the missing
    // one: a "model" without a "node" is reported at "node".
    if (draft.model.empty() != draft.node.empty())
        at.Key(draft.model.empty() ? "model" : "node").Fail("a model mesh names both its model and its node");
    // Without a model name, mesh.model keeps its default.
    if (!draft.model.empty()) draft.mesh.model = ModelMeshId(draft.model, draft.node);
    if (draft.material) {
        for (const auto& m : materials) {
            // The first material of that name wins, since later ones find the pointer already set.
            // The mesh only borrows the material: `materials` keeps ownership and has to outlive
            // the mesh.
            if (!draft.mesh.material && m->name == *draft.material) draft.mesh.material = m.get();
        }
        if (!draft.mesh.material)
            at.Key("material").Fail("no material \"" + *draft.material + "\" in the scene's materials");
    }
    return std::make_unique<MeshPart>(draft.mesh);
}

std::unique_ptr<ColliderPart> ReadCollider(const json& v, const Where& at) {
    return ReadPart(v, at, kColliderKeys);
}

std::unique_ptr<BodyPart> ReadBody(const json& v, const Where& at) {
    return ReadPart(v, at, kBodyKeys);
}

std::unique_ptr<CameraPart> ReadCamera(const json& v, const Where& at) {
    return ReadPart(v, at, kCameraKeys);
}

std::unique_ptr<AudioPart> ReadAudio(const json& v, const Where& at) {
    return ReadPart(v, at, kAudioKeys);
}

std::unique_ptr<UiWidget> ReadWidget(const json& v, const Where& at, std::vector<BindingData>* bindings) {
    // The table only sees keys that are present, so a missing type has to be caught here. The
    // checks below depend on it.
    if (!ReadObject(v, at).contains("type")) at.Key("type").Fail("every widget needs a type");
    // "onClick" is skipped because its bindings belong to the object and not to the widget, and
    // because judging them takes the final type.
    auto w = ReadPart(v, at, kWidgetKeys, {"onClick"});
    if (v.contains("onClick")) {
        const json& list = v["onClick"];
        const Where onClick = at.Key("onClick");
        if (!list.is_array()) onClick.Fail("expected a list of bindings");
        for (size_t i = 0; i < list.size(); ++i)
            bindings->push_back(ReadBinding(list[i], onClick.Index(i)));
        // Looks at the output vector, so the caller must pass it in empty, as the "ui" reader of
        // an object does with its fresh draft. An empty "onClick" list is accepted on any widget.
        if (!bindings->empty() && w->type != WidgetType::Button) onClick.Fail("only buttons take bindings");
    }
    // This and the next two checks come after all keys are read, so that "cancel" may stand before
    // "type" in the file.
    if (w->cancel && w->type != WidgetType::Button)
        at.Key("cancel").Fail("only a button can be a screen's cancel");
    if (w->modal && w->type != WidgetType::Panel) at.Key("modal").Fail("only a panel can be modal");
    if (w->covers && w->type != WidgetType::Panel)
        at.Key("covers").Fail("only a panel can cover the interface");
    return w;
}

std::unique_ptr<MaterialData> ReadMaterial(std::string name, const json& v, const Where& at) {
    if (!v.is_object()) at.Fail("expected {\"color\": [r, g, b, a]}");
    auto m = ReadPart(v, at, kMaterialKeys);
    // ReadMesh finds the material by this name.
    m->name = std::move(name);
    return m;
}

}  // namespace cd
