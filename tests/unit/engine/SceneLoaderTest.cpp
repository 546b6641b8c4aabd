// Scene files: what the loader builds from good ones, and the one message it gives for bad ones.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Ui.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldValues.h"
#include "engine/ModelMeshes.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

// Loads scene text written in the tests and compares the resulting object tree, or the error text
// of a refused scene, with what is expected. Refusals share one parameterized test over a table of
// BadScene rows, so another refusal needs a row and no new test body. Good scenes go through Load,
// which hands back the running Scene, and objects are then looked up by slash-separated paths such
// as Car/Wheel. Start has already run when Load returns, so what a Probe does there is visible at
// once. Probe is the test component that the cases bind fields and events to, and Calls() is the
// log its operations write to.
class SceneLoaderTest : public EngineFixture {};

// One row of the refusal table. A row should break a single rule and be valid otherwise, because
// the loader gives one message and a second mistake could be the one it reports.
struct BadScene {
    // Becomes the test's name once spaces are replaced, so it must be unique in the table and hold
    // nothing but letters, digits, spaces and underscores.
    const char* what;
    // A whole scene document, not a fragment; prefabs and materials a row needs are written
    // inline, so the row does not depend on files of its own.
    const char* json;
    // Matched as a substring, so a row can leave out the object part and pin just the field and
    // reason, as the wrong type row does.
    const char* message;  ///< expected part of the one message
};

// WithParamInterface is mixed in because EngineFixture already brings the gtest base class;
// TestWithParam would add a second one. Each row gets a freshly set up fixture, so rows cannot
// affect each other.
class RefusedSceneTest : public EngineFixture, public ::testing::WithParamInterface<BadScene> {};

TEST_P(RefusedSceneTest, IsRefusedWithOneMessageNamingFileObjectAndFieldAndTheSceneStays) {
    // The helper tries the row's text after a good scene and returns the error text. Going through
    // it, and not through Load, is what lets a refusal be the expected result.
    const std::string error = RefusedAfterGood(GetParam().json);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Rows also pin how places are spelled. Nested objects are joined by slashes and a component field
// carries its class, as in A/B and Probe.nmae. The malformed row points at the brace after the
// trailing comma, the 27th character counted from 1. A prefab child without a name appears as
// X/(Loop), while an unnamed top instance takes the name inside its prefab, which is why the cycle
// A > B > A is reported at A/InA/InB. From a top object, ../../A fails at its second step, since
// the first already reaches the scene root.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSceneTest,
    ::testing::Values(
        BadScene{"malformed", R"({"objects": [{"name": "A",}]})", "malformed JSON at line 1, column 27"},
        BadScene{"unknown class", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
                 "object \"A\", field \"components[0].class\": unknown component class \"Nope\""},
        BadScene{
            "unknown field",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"class": "Probe", "fields": {"nmae": "x"}}]}]}]})",
            "object \"A/B\", field \"Probe.nmae\": Probe has no field nmae"},
        BadScene{"wrong type",
                 R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"name": 5}}]}]})",
                 "field \"Probe.name\": expected a text in double quotes, found 5"},
        BadScene{
            "dangling reference",
            R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"activateOnStart": "A/Gone"}}]}]})",
            "field \"Probe.activateOnStart\": no object at \"A/Gone\""},
        BadScene{
            "ambiguous reference",
            R"({"objects": [{"name": "T"}, {"name": "T"}, {"name": "A", "components": [{"class": "Probe", "fields": {"activateOnStart": "T"}}]}]})",
            "\"T\" names 2 objects"},
        BadScene{"unknown key", R"({"objects": [{"name": "A", "positon": [0, 0, 0]}]})",
                 "object \"A\", field \"positon\": unknown key"},
        BadScene{
            "binding to a missing operation",
            R"({"objects": [{"name": "P", "components": [{"class": "Probe"}]}, {"name": "B", "ui": {"type": "button", "onClick": [{"object": "P", "class": "Probe", "operation": "Pock"}]}}]})",
            "field \"ui.onClick[0].operation\": Probe has no operation \"Pock\""},
        BadScene{
            "binding to an object without the class",
            R"({"objects": [{"name": "P"}, {"name": "B", "ui": {"type": "button", "onClick": [{"object": "P", "class": "Probe", "operation": "Poke"}]}}]})",
            "\"P\" has no Probe component"},
        BadScene{"unknown prefab", R"({"objects": [{"prefab": "Missing", "name": "X"}]})",
                 "no prefab \"Missing\""},
        BadScene{"prefab name with a path", R"({"objects": [{"prefab": "../Acilis", "name": "X"}]})",
                 "prefab names are letters, digits and underscores"},
        BadScene{"object without a name", R"({"objects": [{"tag": "x"}]})",
                 "every object needs a non-empty name"},
        BadScene{
            "event bound with a stray argument",
            R"({"objects": [{"name": "P", "components": [{"class": "Probe", "fields": {"whenStarted": [{"object": "P", "class": "Probe", "operation": "Poke", "argument": "x"}]}}]}]})",
            "field \"Probe.whenStarted[0].argument\": Probe.Poke takes no argument"},
        BadScene{"each without a repeat", R"({"objects": [{"name": "A", "each": {"t": ["x"]}}]})",
                 "object \"A\", field \"each\": each needs a repeat"},
        BadScene{"each with a value missing",
                 R"({"objects": [{"name": "A{n}", "repeat": 3, "each": {"t": ["x", "y"]}}]})",
                 "field \"each.t\": expected a list of 3 values, one per copy"},
        BadScene{
            "integer argument that is not a number",
            R"({"objects": [{"name": "P", "components": [{"class": "Probe"}]}, {"name": "B", "ui": {"type": "button", "onClick": [{"object": "P", "class": "Probe", "operation": "Count", "argument": "two"}]}}]})",
            "expected a whole number in a text"},
        BadScene{"cancel mark on a label",
                 R"({"objects": [{"name": "L", "ui": {"type": "label", "cancel": true}}]})",
                 "object \"L\", field \"ui.cancel\": only a button can be a screen's cancel"},
        BadScene{"modal mark on a button",
                 R"({"objects": [{"name": "B", "ui": {"type": "button", "modal": true}}]})",
                 "object \"B\", field \"ui.modal\": only a panel can be modal"},
        BadScene{"model name with a path",
                 R"({"objects": [{"name": "A", "mesh": {"model": "../Araba1", "node": "Govde"}}]})",
                 "object \"A\", field \"mesh.model\": a model or node name is letters, digits"},
        BadScene{"model without its node", R"({"objects": [{"name": "A", "mesh": {"model": "Araba1"}}]})",
                 "object \"A\", field \"mesh.node\": a model mesh names both its model and its node"},
        BadScene{
            "label field on a plain mesh",
            R"({"objects": [{"name": "M", "mesh": {"shape": "box"}}, {"name": "D", "components": [{"class": "VehicleDashboard", "fields": {"speedLabel": "M"}}]}]})",
            "\"M\" has no label, input field or text surface"},
        BadScene{
            "prefab containing itself",
            R"({"prefabs": {"Loop": {"name": "L", "children": [{"prefab": "Loop"}]}}, "objects": [{"prefab": "Loop", "name": "X"}]})",
            "object \"X/(Loop)\", field \"prefab\": prefab \"Loop\" contains itself (Loop > Loop)"},
        BadScene{
            "prefab containing itself through another",
            R"({"prefabs": {"A": {"name": "A", "children": [{"prefab": "B", "name": "InA"}]}, "B": {"name": "B", "children": [{"prefab": "A", "name": "InB"}]}}, "objects": [{"prefab": "A"}]})",
            "object \"A/InA/InB\", field \"prefab\": prefab \"A\" contains itself (A > B > A)"},
        BadScene{
            "path above the scene root",
            R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"activateOnStart": "../../A"}}]}]})",
            "object \"A\", field \"Probe.activateOnStart\": \"../../A\" climbs above the scene root"},
        BadScene{"missing mesh material", R"({"objects": [{"name": "A", "mesh": {"material": "Yok"}}]})",
                 "object \"A\", field \"mesh.material\": no material \"Yok\" in the scene's materials"},
        BadScene{
            "missing material in a field",
            R"({"materials": {"Var": {"color": [1, 1, 1]}}, "objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"material": "Yok"}}]}]})",
            "object \"A\", field \"Probe.material\": no material \"Yok\" in the scene's materials"},
        BadScene{
            "missing sound clip",
            R"({"objects": [{"name": "A", "components": [{"class": "Probe", "fields": {"clip": "yok_sesi"}}]}]})",
            "object \"A\", field \"Probe.clip\": no sound clip \"yok_sesi\" in assets/sounds/catalog.json"},
        BadScene{
            "override of an object the prefab lacks",
            R"({"prefabs": {"P": {"name": "P", "children": [{"name": "Lock"}]}}, "objects": [{"prefab": "P", "name": "X", "overrides": {"Kilit": {"active": false}}}]})",
            "object \"X\", field \"overrides\": the prefab has no object \"Kilit\""},
        BadScene{
            "override with a field of the wrong type",
            R"({"prefabs": {"P": {"name": "P", "children": [{"name": "Lock", "components": [{"class": "Probe"}]}]}}, "objects": [{"prefab": "P", "name": "X", "overrides": {"Lock": {"fields": {"Probe": {"waitSeconds": "slow"}}}}}]})",
            "object \"X/Lock\", field \"Probe.waitSeconds\": expected a number, found \"slow\""},
        BadScene{
            "override with a key of the wrong type",
            R"({"prefabs": {"P": {"name": "P", "children": [{"name": "Lock"}]}}, "objects": [{"prefab": "P", "name": "X", "overrides": {"Lock": {"active": "no"}}}]})",
            "object \"X/Lock\", field \"active\": expected true or false, found \"no\""},
        BadScene{
            "instance fields of a class the prefab lacks",
            R"({"prefabs": {"P": {"name": "P"}}, "objects": [{"prefab": "P", "name": "X", "fields": {"Probe": {"name": "x"}}}]})",
            "object \"X\", field \"fields.Probe\": the prefab has no Probe component here"},
        BadScene{"unknown map layer",
                 R"({"objects": [{"name": "Mark", "mesh": {"shape": "cone", "layer": "radar"}}]})",
                 "object \"Mark\", field \"mesh.layer\": unknown layer"}),
    [](const ::testing::TestParamInfo<BadScene>& info) {
        // gtest accepts only letters, digits and underscores in a parameterized test's name, so
        // "wrong type" has to become "wrong_type". Other punctuation in a row's what would pass
        // through here unchanged and be rejected.
        std::string name = info.param.what;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

TEST_F(SceneLoaderTest, BuildsHierarchyTransformsPartsAndFields) {
    // Covers one of each part in a single scene: mesh with a named material, body, child object,
    // label and component. Holder stands last yet refers to Car/Wheel by its path from the scene
    // root, not from itself.
    Scene& s = Load(R"({
      "materials": {"Kirmizi": {"color": [1, 0, 0, 1]}},
      "objects": [
        {"name": "Car", "tag": "Araba", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "mesh": {"shape": "box", "material": "Kirmizi"}, "body": {"mass": 1200, "kinematic": true},
         "children": [{"name": "Wheel", "position": [0, 0, 1], "active": false}]},
        {"name": "Label", "ui": {"type": "label", "text": "Süre"}},
        {"name": "Holder", "components": [{"class": "Probe", "fields": {"name": "h", "activateOnStart": "Car/Wheel"}}]}
      ]})");
    ObjectNode* car = s.FindPath("Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->tag, "Araba");
    EXPECT_EQ(car->mesh->material->name, "Kirmizi");
    EXPECT_TRUE(car->body->kinematic);
    // The wheel's own position in the text is relative to the car, whereas position() is in world
    // space, so this checks that the parent's rotation and translation are both applied.
    SceneObject wheel(s.FindPath("Car/Wheel"));
    // Yaw 90 turns the car's forward (+Z) to +X, so the wheel one metre ahead stands at x + 1.
    Vec3 p = wheel.position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5);
    EXPECT_NEAR(p.y, 2.0f, 1e-5);
    EXPECT_NEAR(p.z, 3.0f, 1e-5);
    EXPECT_TRUE(wheel.activeSelf()) << "the probe's Start activated it";
    EXPECT_EQ(SceneObject(s.FindPath("Label")).label().text(), "Süre");
}

// A model and node pair is turned into a number kept in the mesh part, and ModelMeshNameOf turns
// it back into names. Dash binds its speedLabel to Rear, so the load itself would be refused if a
// mesh with a text key did not count as a label.
TEST_F(SceneLoaderTest, ModelMeshesShareTheirNumberAndATextSurfaceIsALabel) {
    Scene& s = Load(R"({"objects": [
        {"name": "Front", "mesh": {"model": "Araba1", "node": "Plaka", "text": "34 CD 34"}},
        {"name": "Rear", "mesh": {"model": "Araba1", "node": "Plaka", "text": ""}},
        {"name": "Body", "mesh": {"model": "Araba1", "node": "Govde"}},
        {"name": "Dash", "components": [{"class": "VehicleDashboard", "fields": {"speedLabel": "Rear"}}]}
      ]})");
    // Held by reference, not copied, so the text set through the label further down can be read
    // back from the mesh part itself.
    const MeshPart& front = *s.FindPath("Front")->mesh;
    EXPECT_GE(front.model, 0);
    EXPECT_EQ(front.model, s.FindPath("Rear")->mesh->model) << "one number for one model's node";
    EXPECT_NE(front.model, s.FindPath("Body")->mesh->model);
    EXPECT_EQ(ModelMeshNameOf(front.model).node, "Plaka");
    const TextLabel plate = SceneObject(s.FindPath("Front")).label();
    ASSERT_TRUE(plate.IsSet());
    EXPECT_EQ(plate.text(), "34 CD 34");
    // The label is a handle on the mesh's text: SetText works on a const TextLabel and changes the
    // part it refers to. The string is passed directly, so its quote and non-ASCII letters must
    // arrive unchanged.
    plate.SetText("06 ÇĞŞ 1\"");
    EXPECT_EQ(front.text, "06 ÇĞŞ 1\"");
    EXPECT_FALSE(SceneObject(s.FindPath("Body")).label().IsSet()) << "a mesh without text is no label";
}

TEST_F(SceneLoaderTest, PrefabInstancesTakeOverridesAndRepeatsNumberTheirCopies) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load looks for the prefab. The file's base name, Entry, is what the scene uses
    // as the prefab's name.
    std::ofstream(dir_ / "scenes" / "prefabs" / "Entry.json") << R"({
      "name": "Entry", "ui": {"type": "button", "text": "Görev {n}"},
      "components": [{"class": "Probe", "fields": {"name": "entry"}}],
      "children": [{"name": "Lock", "active": true}]})";
    // The copy number {n} counts from 1 and is filled in throughout a copy, including text that
    // comes from the prefab: copy 2 is named Gorev2, shows "Görev 2" and has the Probe name p2.
    // The step is multiplied by n - 1, so the copies stand at y 0, -10 and -20.
    Scene& s = Load(R"({"objects": [
        {"name": "List", "children": [
          {"prefab": "Entry", "name": "Gorev{n}", "repeat": 3, "step": [0, -10, 0],
           "fields": {"Probe": {"name": "p{n}"}}, "overrides": {"Lock": {"active": false}}}]},
        {"prefab": "Entry", "name": "Single", "ui": {"text": "Tek"}}]})");
    for (int n = 1; n <= 3; ++n) {
        ObjectNode* entry = s.FindPath("List/Gorev" + std::to_string(n));
        ASSERT_NE(entry, nullptr) << n;
        EXPECT_EQ(entry->widget->text, "Görev " + std::to_string(n));
        // The cast is unchecked and relies on Probe being the first component listed in the
        // prefab. Instance fields are keyed by class name, which is how p{n} replaces the prefab's
        // "entry".
        EXPECT_EQ(static_cast<test::Probe*>(entry->components[0])->name, "p" + std::to_string(n));
        EXPECT_FLOAT_EQ(entry->local.position.y, -10.0f * (n - 1));
        EXPECT_FALSE(s.FindPath("List/Gorev" + std::to_string(n) + "/Lock")->activeSelf);
    }
    // Keys given on the instance are merged into the prefab's ui, so Single changes the text while
    // the type, still button, comes from the prefab.
    EXPECT_EQ(s.FindPath("Single")->widget->text, "Tek");
    EXPECT_TRUE(s.FindPath("Single/Lock")->activeSelf) << "overrides of one instance stay with it";
}

TEST_F(SceneLoaderTest, EachGivesEveryCopyOfARepeatItsOwnValues) {
    // The json delimiter is needed because the label text contains a closing parenthesis followed
    // by a quote, which would end a plain raw string early. Each list under "each" has three
    // values, matching the repeat, and its key becomes a placeholder.
    Scene& s = Load(R"json({"objects": [
        {"name": "Car{no}", "repeat": 3, "each": {"no": [1, 22, 3], "title": ["Bir", "İki", "Üç"]},
         "ui": {"type": "label", "text": "{n}. {title} ({no})"},
         "components": [{"class": "Probe", "fields": {"name": "{title}", "waitSeconds": "{no}"}}]}]})json");
    struct Copy {
        const char* path;
        const char* text;
        const char* probe;
    };
    // The middle value is 22 so that {no} and the counter {n} cannot be confused: the second copy
    // is found at Car22 but its label begins with 2.
    const Copy copies[] = {
        {"Car1", "1. Bir (1)", "Bir"},
        {"Car22", "2. İki (22)", "İki"},
        {"Car3", "3. Üç (3)", "Üç"},
    };
    for (const Copy& copy : copies) {
        ObjectNode* car = s.FindPath(copy.path);
        ASSERT_NE(car, nullptr) << copy.path;
        EXPECT_EQ(car->widget->text, copy.text);
        EXPECT_EQ(static_cast<test::Probe*>(car->components[0])->name, copy.probe);
    }
    // waitSeconds is a number field and refuses a text, so "{no}" has to be replaced by the number
    // 22, not by the text "22". A placeholder surrounded by other characters yields text, as in
    // the label.
    EXPECT_EQ(static_cast<test::Probe*>(s.FindPath("Car22")->components[0])->waitSeconds, 22.0f)
        << "a text that is exactly the placeholder takes the value itself";
}

TEST_F(SceneLoaderTest, RelativeReferencesResolveFromTheObjectThatHoldsTheField) {
    // From Root/Me, ".." leads to Root and then down to Sibling, while "." is Me itself. Sibling
    // comes after the object that refers to it, so references cannot depend on the order of
    // objects in the text.
    Scene& s = Load(R"({"objects": [{"name": "Root", "children": [
        {"name": "Me", "components": [{"class": "Probe", "fields": {"activateOnStart": "../Sibling",
                                                                   "activateOnUpdate": ".", "destroyOnUpdate": null}}]},
        {"name": "Sibling", "active": false}]}]})");
    auto* probe = static_cast<test::Probe*>(s.FindPath("Root/Me")->components[0]);
    // path() gives the full path from the root, so the relative spelling is gone after loading. An
    // explicit null is accepted and leaves the reference unset.
    EXPECT_EQ(probe->activateOnStart.path(), "Root/Sibling");
    EXPECT_EQ(probe->activateOnUpdate.path(), "Root/Me");
    EXPECT_FALSE(probe->destroyOnUpdate.IsSet());
}

TEST_F(SceneLoaderTest, EventFieldsCallTheBoundOperationsInOrder) {
    // Caller's event reaches Other, which is listed later, and then Caller itself through "./".
    // Arguments are written as text in the scene; Count is given "41" and logs 42, one more, so it
    // must have received a number.
    Load(R"({"objects": [
        {"name": "Caller", "components": [{"class": "Probe", "fields": {"name": "caller", "whenStarted": [
            {"object": "Other", "class": "Probe", "operation": "Say", "argument": "merhaba"},
            {"object": "Other", "class": "Probe", "operation": "Count", "argument": "41"},
            {"object": "./", "class": "Probe", "operation": "Poke"}]}}]},
        {"name": "Other", "components": [{"class": "Probe", "fields": {"name": "other"}}]}]})");
    const std::vector<std::string> expected = {"caller.Start", "other.Say merhaba", "other.Count 42",
                                               "caller.Poke"};
    // Calls logged before Caller's Start are skipped, then four consecutive entries are compared.
    // Any extra call between the event's targets, or a different order, therefore fails the test.
    auto start = std::find(Calls().begin(), Calls().end(), "caller.Start");
    ASSERT_NE(start, Calls().end());
    EXPECT_EQ(std::vector<std::string>(start, start + 4), expected);
}

TEST_F(SceneLoaderTest, FieldsReadBackInSceneFileForm) {
    // In this raw string the backslash belongs to the JSON, so the field's value is x"y. Reading
    // back must give that value without the escape, a reference as its path, and an unset
    // reference as null, the same forms a scene can be written in.
    Scene& s = Load(R"({"objects": [{"name": "A", "components": [{"class": "Probe",
        "fields": {"name": "x\"y", "waitSeconds": 2.5, "waitFrames": true, "activateOnStart": "A"}}]}]})");
    Component& probe = *s.FindPath("A")->components[0];
    const ClassInfo& info = *ComponentRegistry::Find("Probe");
    EXPECT_EQ(ReadField(probe, *info.FindField("name")), "x\"y");
    // Numbers go through FieldValueEquals, while the text, boolean and reference fields are
    // compared directly as JSON values.
    EXPECT_TRUE(FieldValueEquals(ReadField(probe, *info.FindField("waitSeconds")), 2.5));
    EXPECT_EQ(ReadField(probe, *info.FindField("waitFrames")), true);
    EXPECT_EQ(ReadField(probe, *info.FindField("activateOnStart")), "A");
    EXPECT_EQ(ReadField(probe, *info.FindField("activateOnUpdate")), nullptr);
}

}  // namespace
}  // namespace cd::test
