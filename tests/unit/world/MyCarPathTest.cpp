// The route guides of the debug view: a closed loop of lines through the route's active descendants,
// depth first, with a sphere on each waypoint.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/Guides.h"
#include "support/EngineFixture.h"
#include "world/MyCarPath.h"

namespace cd::test {
namespace {

// Turns each drawing call into one line of text, so a whole drawing, order included, is compared
// as a list of strings.
class RecordingGuides : public GuideDrawing {
  public:
    std::vector<std::string> drawn;
    // Vec3 drops the alpha: a lineColor of [1, 0.5, 0, 1] is recorded as "color 1,0.5,0".
    void SetColor(Vec4 c) override { drawn.push_back("color " + Text(Vec3(c))); }
    void Line(Vec3 from, Vec3 to) override { drawn.push_back("line " + Text(from) + " -> " + Text(to)); }
    void SolidSphere(Vec3 centre, float radius) override {
        std::ostringstream r;
        // A stream prints 0.3f as "0.3", where std::to_string would give "0.300000".
        r << radius;
        drawn.push_back("sphere " + Text(centre) + " r" + r.str());
    }

  private:
    static std::string Text(Vec3 v) {
        std::ostringstream out;
        out << v.x << ',' << v.y << ',' << v.z;
        return out.str();
    }
};

struct PathCase {
    const char* name;
    const char* children;  ///< the route object's children, as scene JSON
    std::vector<std::string> drawn;
};

class MyCarPathTest : public EngineFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MyCarPathTest, DrawsAClosedLoopThroughTheActiveDescendants) {
    // Rota stands at x = 100 and its children's positions are relative to it, so a child at (0, 0,
    // 5) is expected at 100,0,5.
    Load(std::string(R"({"objects": [{"name": "Rota", "position": [100, 0, 0],
        "components": [{"class": "MyCarPath", "fields": {"lineColor": [1, 0.5, 0, 1]}}],
        "children": [)") +
         GetParam().children + "]}]}");
    auto* path = SceneObject(Find("Rota")).GetComponent<MyCarPath>();
    ASSERT_NE(path, nullptr);
    RecordingGuides guides;
    path->DrawGuides(guides);
    EXPECT_EQ(guides.drawn, GetParam().drawn);
    // One entry is the colour and each waypoint adds a line and a sphere: 7 entries mean (7 - 1) /
    // 2 = 3 nodes, and the lone colour of the empty route means 0.
    EXPECT_EQ(path->nodes.size(), (GetParam().drawn.size() - 1) / 2);
}

// With several waypoints the first line comes from the last one, which closes the loop; a single
// waypoint is reached from 0,0,0 instead. In the last case the order is A, A1, B, so drawing
// starts at B (102,0,0). Under is not switched off itself but is left out with its parent Off. The
// lambda makes each case's name part of its test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Routes, MyCarPathTest,
    ::testing::Values(
        PathCase{"Empty", "", {"color 1,0.5,0"}},
        PathCase{"OneWaypointIsReachedFromTheOrigin",
                 R"({"name": "A", "position": [0, 0, 5]})",
                 {"color 1,0.5,0", "line 0,0,0 -> 100,0,5", "sphere 100,0,5 r0.3"}},
        PathCase{
            "ThreeWaypointsCloseATriangle",
            R"({"name": "A"}, {"name": "B", "position": [10, 0, 0]}, {"name": "C", "position": [0, 0, 10]})",
            {"color 1,0.5,0", "line 100,0,10 -> 100,0,0", "sphere 100,0,0 r0.3", "line 100,0,0 -> 110,0,0",
             "sphere 110,0,0 r0.3", "line 110,0,0 -> 100,0,10", "sphere 100,0,10 r0.3"}},
        PathCase{
            "GrandchildrenFollowTheirParentAndInactiveOnesAreLeftOut",
            R"({"name": "A", "children": [{"name": "A1", "position": [0, 0, 1]}]},
                    {"name": "Off", "active": false, "children": [{"name": "Under", "position": [9, 9, 9]}]},
                    {"name": "B", "position": [2, 0, 0]})",
            {"color 1,0.5,0", "line 102,0,0 -> 100,0,0", "sphere 100,0,0 r0.3", "line 100,0,0 -> 100,0,1",
             "sphere 100,0,1 r0.3", "line 100,0,1 -> 102,0,0", "sphere 102,0,0 r0.3"}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cd::test
