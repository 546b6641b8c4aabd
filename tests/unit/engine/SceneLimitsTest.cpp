// Hostile scene files: numbers beyond a double, nesting that would overflow the stack, and small files
// that ask for more objects or memory than a machine has. Each is refused with one message naming
// the file, the object and the field, on the loading thread as on the main loop.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/EngineFixture.h"

namespace cd::test {
namespace {

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

/// `levels` objects, each the only child of the one before: {"name": "L", "children": [...]}.
std::string NestedObjects(int levels) {
    // Every level opens an object and a list, and the same number of closings follows.
    // NestedObjects(2) gives {"objects": [{"name": "L", "children": [{"name": "L", "children":
    // []}]}]}, the innermost object keeping an empty list.
    return R"({"objects": [)" + Repeated(R"({"name": "L", "children": [)", levels) + Repeated("]}", levels) +
           "]}";
}

// The value goes in as raw JSON without quotes, which lets a test pass 1e400 or a deep list; a
// text value would have to bring its own quotes. The probe sits on a child, so messages must give
// the path A/B and not just a name.
std::string ProbeWithField(const std::string& field, const std::string& value) {
    return R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"class": "Probe", "fields": {")" +
           field + R"(": )" + value + "}}]}]}]}";
}

struct HostileScene {
    // Also becomes the test's name, so two cases must still differ after everything but letters
    // and digits has turned into an underscore.
    const char* what;
    std::string json;
    const char* message;  ///< expected part of the one message
};

class HostileSceneTest : public EngineFixture, public ::testing::WithParamInterface<HostileScene> {};

TEST_P(HostileSceneTest, IsRefusedWithOneMessageAndTheSceneStays) {
    // The helper returns the message of the refused load, so one test body serves every case in
    // the table.
    const std::string error = RefusedAfterGood(GetParam().json);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    // The bound matters most for deep nesting: the full path of 4500 levels would alone take about
    // 9000 characters.
    EXPECT_LT(error.size(), 400u) << "one short message";
}

// Small texts multiply: a repeat of 10000 within another asks for over 100 million objects, and
// the prefab fan-out for 1 + 100 + 10000 + 1000000. Limits are also kept apart. Thirty-three
// levels of children nest lists and objects 68 deep, under 100, so the limit of 32 answers. 2000
// rows of 5 colliders fill the 10000, so R2001/C1 is the first too many, at about 12000 objects. A
// step of 3e38 puts copy 2 at 3e38 and copy 3 at 6e38, beyond a float.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSceneTest,
    ::testing::Values(
        HostileScene{"number beyond a double in a field", ProbeWithField("waitSeconds", "1e400"),
                     "object \"A/B\", field \"Probe.waitSeconds\": the number 1e400 is out of range"},
        HostileScene{
            "negative number beyond a double in a position",
            R"({"objects": [{"name": "A", "position": [0,
                         -2E+999, 0]}]})",
            "object \"A\", field \"position[1]\": the number -2E+999 is out of range (numbers go up to "
            "about 3.4e+38) (line 2, column 32)"},
        HostileScene{
            "number beyond a float in a position",
            R"({"objects": [{"name": "A", "position": [0, 1e300, 0]}]})",
            "object \"A\", field \"position[1]\": the number 1e300 is out of range (numbers go up to about "
            "3.4e+38)"},
        HostileScene{"a step beyond a float",
                     R"({"objects": [{"name": "R{n}", "repeat": 3, "step": [3e38, 0, 0]}]})",
                     "object \"R{n}\", field \"step\": moves copy 3 beyond the range of a number"},
        HostileScene{"number beyond a double in a material",
                     R"({"materials": {"M": {"color": [1e400, 0, 0]}}, "objects": []})",
                     "field \"materials.M.color[0]\": the number 1e400 is out of range"},
        HostileScene{"number beyond a double in a scene's prefab",
                     R"({"prefabs": {"P": {"name": "P", "children": [{"name": "Q", "scale": [1, 1, 1e999]}]}},
                         "objects": [{"prefab": "P"}]})",
                     "field \"prefabs.P.children[0].scale[2]\": the number 1e999 is out of range"},
        HostileScene{
            "4,500 levels of children", NestedObjects(4500),
            "object "
            "\"L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/L/"
            "L/L/L\", field \"children\": lists and objects nest deeper than 100 levels"},
        HostileScene{"33 levels of children", NestedObjects(33),
                     "field \"children\": objects nest deeper than 32 levels"},
        HostileScene{"a 100,000-deep list in a field",
                     ProbeWithField("name", Repeated("[", 100000) + Repeated("]", 100000)),
                     "object \"A/B\", field \"Probe.name\": lists and objects nest deeper than 100 levels"},
        HostileScene{
            "a repeat inside a repeat",
            R"({"objects": [{"name": "R{n}", "repeat": 10000, "children": [{"name": "C{n}", "repeat": 10000}]}]})",
            "object \"R{n}\": the scene holds more than 50000 objects"},
        HostileScene{"a prefab fan-out",
                     R"({"prefabs": {"A": {"name": "A", "children": [{"prefab": "B", "repeat": 100}]},
                                     "B": {"name": "B", "children": [{"prefab": "C", "repeat": 100}]},
                                     "C": {"name": "C", "children": [{"name": "D", "repeat": 100}]}},
                         "objects": [{"prefab": "A"}]})",
                     "the scene holds more than 50000 objects"},
        HostileScene{"10,005 colliders",
                     R"({"objects": [{"name": "R{n}", "repeat": 2001, "children": [
                         {"name": "C{n}", "repeat": 5, "collider": {"shape": "box", "size": [1, 1, 1]}}]}]})",
                     "object \"R2001/C1\", field \"collider\": the scene holds more than 10000 colliders"},
        HostileScene{
            "a long list copied by repeats",
            R"({"objects": [{"name": "R{n}", "repeat": 10000, "note": [)" + Repeated("0, ", 1000) + "0]}]}",
            "object \"R{n}\", field \"repeat\": prefabs and repeats copy more than 5000000 values"}),
    [](const ::testing::TestParamInfo<HostileScene>& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            // Test names may hold just letters, digits and underscores, so "33 levels of children"
            // becomes "33_levels_of_children". The cast is needed because isalnum is undefined for
            // a negative char.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

class SceneLimitsTest : public EngineFixture {};

TEST_F(SceneLimitsTest, ABackgroundLoadOfAHostileSceneReportsItAndTheSceneStays) {
    Load(R"({"objects": [{"name": "Before"}]})", "Good");
    WriteScene("Bad", ProbeWithField("waitSeconds", "1e400"));
    std::shared_ptr<BackgroundLoad> load =
        runtime_.RequestBackgroundLoad(*runtime_.sceneList().PositionOf("Bad"));
    // Frames have to keep running while the thread reads, because the outcome of a load is taken
    // up by the main loop. A refused load must also end as done, or this would use up all its
    // turns.
    for (int i = 0; i < 5000 && !load->isDone(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(runtime_.scene()->name(), "Good");
    bool named = false;
    // The whole log is searched, so the message may stand anywhere among other lines.
    for (const std::string& line : log_)
        named = named || line.find("field \"Probe.waitSeconds\": the number 1e400 is out of range") !=
                             std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(SceneLimitsTest, ANumberBeyondADoubleInAPrefabFileIsNamedInsideTheInstance) {
    Load(R"({"objects": [{"name": "Before"}]})", "Good");
    // The stream is a temporary that closes at the end of this statement, so the prefab is
    // completely on disk before the load reads it.
    std::ofstream(dir_ / "scenes" / "prefabs" / "Kutu.json") << R"({"name": "Kutu", "children": [
        {"name": "Kapak", "scale": [1, 1, 1e999]}]})";
    WriteScene("Bad", R"({"objects": [{"name": "Depo", "children": [{"prefab": "Kutu", "name": "K1"}]}]})");
    std::string error;
    EXPECT_FALSE(runtime_.LoadSceneNow("Bad", &error));
    // The message joins two paths: where the instance stands in the scene, Depo/K1 under its own
    // name, and then where the number stands inside the prefab file, which uses the prefab's name
    // Kutu.
    EXPECT_NE(
        error.find("object \"Depo/K1\", field \"prefab\": prefab file Kutu.json, object \"Kutu/Kapak\", "
                   "field \"scale[2]\": the number 1e999 is out of range"),
        std::string::npos)
        << error;
    // A prefab file that is one number beyond a double names no place inside it.
    std::ofstream(dir_ / "scenes" / "prefabs" / "Kutu.json") << "-1e999";
    // The scene file is unchanged and only the prefab was rewritten, so the new message can appear
    // only if each load reads the prefab file again.
    EXPECT_FALSE(runtime_.LoadSceneNow("Bad", &error));
    EXPECT_NE(error.find("prefab file Kutu.json, object \"\", field \"\": the number -1e999"),
              std::string::npos)
        << error;
}

TEST_F(SceneLimitsTest, TheLimitsLeaveRoomForDeepAndLargeScenes) {
    // Exactly 32 levels, the deepest that is accepted; the table above refuses 33. The path to the
    // innermost object is 31 times "L/" and a last "L".
    Scene& s = Load(NestedObjects(32));
    EXPECT_NE(s.FindPath(Repeated("L/", 31) + "L"), nullptr);
    // Each of the 100 rows is one object with 499 children, so the scene holds 100 * 500 = 50000
    // objects, exactly the limit. Finding the last child of the last row shows that none was cut
    // off.
    Scene& wide = Load(
        R"({"objects": [{"name": "R{n}", "repeat": 100, "children": [{"name": "C{n}", "repeat": 499}]}]})");
    EXPECT_NE(wide.FindPath("R100/C499"), nullptr);
}

}  // namespace
}  // namespace cd::test
