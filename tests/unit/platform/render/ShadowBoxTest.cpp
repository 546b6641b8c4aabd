/*
 * Checks where the sun's shadow map is placed and when its kept part can be used again.
 * FitShadowBox turns a view, a reach, the scene's bounds and the sun into a box, which OnMap tests
 * against points in the city. KeepsStillShadows compares such a box and a StillCasters summary
 * with those in a ShadowCache. The last test takes that summary from a real scene: Collect marks
 * each mesh as moving or still, then StillCastersOf sums up the still ones, so every change to the
 * scene is collected before the summary is taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/TransformMath.h"
#include "platform/render/RenderViews.h"
#include "platform/render/SceneGather.h"
#include "platform/render/ShadowBox.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

// Points from the ground towards the sun. Its flat part lies at about 226 degrees from +Z, the
// heading that the case looking into the sun uses.
const glm::vec3 kSun = glm::normalize(glm::vec3(-0.45f, 0.78f, -0.43f));
constexpr float kReach = 80.0f;
constexpr int kMapSize = 1024;

/// A city 400 m across, from the ground to 40 m up.
SceneBounds City() {
    SceneBounds b;
    b.min = {-200, 0, -200};
    b.max = {200, 40, 200};
    b.empty = false;
    return b;
}

/// A follow camera 3 m up at `eye`, heading `yaw` degrees from +Z, pitched down by `pitch`.
RenderView Camera(glm::vec3 eye, float yaw, float pitch = 10.0f) {
    CameraPart camera;
    // Farther than kReach, so the reach and not the clip plane limits the shadows.
    camera.farClip = 200.0f;
    // Read from the right: pitch first, about the camera's own X axis, then heading, then place. A
    // positive turn about X swings +Z towards -Y, so a positive pitch looks down.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), eye) *
                            glm::rotate(glm::mat4(1.0f), glm::radians(yaw), glm::vec3(0, 1, 0)) *
                            glm::rotate(glm::mat4(1.0f), glm::radians(pitch), glm::vec3(1, 0, 0));
    return ViewOf(world, camera, {{0, 0}, {1280, 720}});
}

/// Whether a world point falls on the map and within its depth range.
bool OnMap(const ShadowBox& box, glm::vec3 world) {
    // There is no division by w: the sun's rays are parallel, and such a projection leaves w at 1.
    const glm::vec4 p = box.viewProjection() * glm::vec4(world, 1.0f);
    return std::abs(p.x) <= 1.0f && std::abs(p.y) <= 1.0f && std::abs(p.z) <= 1.0f;
}

TEST(ShadowBoxTest, CoversTheGroundTheViewSeesNearTheEyeAndRoofsAboveItOnTheTexelGrid) {
    struct Case {
        const char* what;
        glm::vec3 eye;
        float yaw, pitch;
    };
    const Case cases[] = {
        {"north", {0, 3, 0}, 0, 10},          {"east", {30, 3, -20}, 90, 10},
        {"south", {-50, 3, 70}, 180, 10},     {"west", {0, 3, 0}, 270, 10},
        {"into the sun", {0, 3, 0}, 226, 10}, {"down a street", {5, 3, 5}, 33, 25},
        {"from above", {0, 60, 0}, 0, 80},
    };
    for (const Case& c : cases) {
        const RenderView view = Camera(c.eye, c.yaw, c.pitch);
        const ShadowBox box = FitShadowBox(view, kReach, City(), kSun, kMapSize);
        const glm::vec3 foot(c.eye.x, 0.0f, c.eye.z);
        // Flattening the view direction needs some horizontal part to remain. The steepest case
        // here is 80 degrees, which still leaves one.
        const glm::vec3 ahead = glm::normalize(glm::vec3(view.forward.x, 0.0f, view.forward.z));
        EXPECT_TRUE(OnMap(box, foot)) << c.what << ": the ground under the eye";
        EXPECT_TRUE(OnMap(box, foot + ahead * 25.0f)) << c.what << ": the street ahead";
        EXPECT_TRUE(OnMap(box, foot + ahead * 25.0f + glm::vec3(0, 40, 0))) << c.what << ": a roof ahead";
        // The centre has to be a whole number of texels from the origin. Otherwise the map would
        // slide by fractions of a texel as the camera moves, and shadow edges would shimmer.
        const float texel = box.side / kMapSize;
        const glm::vec2 onGrid = box.centre / texel;
        EXPECT_NEAR(onGrid.x, std::round(onGrid.x), 1e-2f) << c.what;
        EXPECT_NEAR(onGrid.y, std::round(onGrid.y), 1e-2f) << c.what;
        // For a reach of 80 m the side may be at most 96 m, or about 9.4 cm for each of the 1024
        // texels.
        EXPECT_LE(box.side, 1.2f * kReach + 1e-3f) << c.what << ": never coarser than the map can keep sharp";
    }
    const float street = FitShadowBox(Camera({0, 3, 0}, 0, 10), kReach, City(), kSun, kMapSize).side;
    const float above = FitShadowBox(Camera({0, 8, 0}, 0, 89), kReach, City(), kSun, kMapSize).side;
    EXPECT_LT(above, street) << "looking straight down sees less ground: a smaller, sharper box";
}

TEST(ShadowBoxTest, TheKeptStillShadowsServeUntilTheBoxOrTheStillSetChanges) {
    // The numbers are arbitrary; the cases below only depend on whether they still match.
    const StillCasters still{nullptr, 2, 100, {1, 2, 3}, {4, 5, 6, 7}};
    const ShadowBox start = FitShadowBox(Camera({0, 3, 0}, 0), kReach, City(), kSun, kMapSize);
    const ShadowCache cached{true, kMapSize, start, still};
    SceneBounds tower = City();
    tower.max.y = 400.0f;
    struct Case {
        const char* what;
        ShadowBox wanted;
        StillCasters still;
        int mapSize;
        bool keeps;
    };
    // Copies the kept summary and changes one field, so each case shows that this field alone is
    // enough to force a redraw.
    auto with = [&](auto change) {
        StillCasters s = still;
        change(s);
        return s;
    };
    // The box may lag a little: after 1 m the kept map still serves, after 60 m it does not. The
    // sums catch what the count misses: a swapped shape leaves the count and centres alone but
    // alters shapeSum, and another scene may agree in count and motion yet differ in centreSum.
    const Case cases[] = {
        {"the same view", start, still, kMapSize, true},
        {"the car crept a metre", FitShadowBox(Camera({0, 3, 1}, 0), kReach, City(), kSun, kMapSize), still,
         kMapSize, true},
        {"the car drove 60 m", FitShadowBox(Camera({0, 3, 60}, 0), kReach, City(), kSun, kMapSize), still,
         kMapSize, false},
        {"the camera turned round", FitShadowBox(Camera({0, 3, 0}, 180), kReach, City(), kSun, kMapSize),
         still, kMapSize, false},
        {"a tower rose above the depth range",
         FitShadowBox(Camera({0, 3, 0}, 0), kReach, tower, kSun, kMapSize), still, kMapSize, false},
        {"the sun moved", FitShadowBox(Camera({0, 3, 0}, 0), kReach, City(), glm::vec3(0, 1, 0), kMapSize),
         still, kMapSize, false},
        {"another map size", start, still, 2048, false},
        {"a mesh shown or hidden", start, with([](StillCasters& s) { ++s.count; }), kMapSize, false},
        {"one mesh swapped for another shape", start, with([](StillCasters& s) { s.shapeSum.w += 1; }),
         kMapSize, false},
        {"code moved a still object", start, with([](StillCasters& s) { ++s.motion; }), kMapSize, false},
        {"another scene at the same versions", start, with([](StillCasters& s) { s.centreSum.x += 5; }),
         kMapSize, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepsStillShadows(cached, c.wanted, c.still, c.mapSize), c.keeps) << c.what;
    EXPECT_FALSE(KeepsStillShadows(ShadowCache{}, start, still, kMapSize)) << "nothing kept yet";
}

class StillCastersTest : public EngineFixture {};

TEST_F(StillCastersTest, BodiesAndWhatCodeMovesCastEveryFrameTheRestIsKept) {
    Load(R"({"objects": [
        {"name": "House", "mesh": {"shape": "box", "size": [8, 6, 8]}},
        {"name": "Car", "position": [10, 0, 0], "collider": {"shape": "box"}, "body": {"mass": 900}, "children": [
            {"name": "Wheel", "mesh": {"shape": "cylinder"}}]},
        {"name": "Turntable", "position": [-10, 0, 0], "children": [{"name": "Shown", "mesh": {"shape": "box"}}]},
        {"name": "Panel"}
    ]})");
    SceneGather gather;
    gather.Collect(&scene());
    ASSERT_EQ(gather.meshes().size(), 3u);
    // Finds a mesh by its place. The turntable's child sits on the turning axis, so its centre
    // stays at (-10, 0, 0) and the same lookup works after the turns.
    auto moving = [&](glm::vec3 at) {
        for (const MeshInstance& m : gather.meshes()) {
            if (glm::distance(m.centre, at) < 0.5f) return m.moving;
        }
        ADD_FAILURE() << "no mesh at " << at.x;
        return false;
    };
    EXPECT_FALSE(moving({0, 0, 0})) << "the house";
    EXPECT_TRUE(moving({10, 0, 0})) << "the car's wheel rides on its body";
    EXPECT_FALSE(moving({-10, 0, 0})) << "the turntable before it turns";
    const StillCasters before = StillCastersOf(&scene(), gather.meshes());
    // The house and the turntable's box; the wheel is left out because its parent has a body.
    EXPECT_EQ(before.count, 2u);

    // Two turns in a row: the first takes the box out of the still set, and the second finds it
    // already out and must not raise motion again.
    SceneObject(Find("Turntable")).SetEulerAngles(Vec3(0, 30, 0));
    SceneObject(Find("Turntable")).SetEulerAngles(Vec3(0, 60, 0));
    gather.Collect(&scene());
    EXPECT_TRUE(moving({-10, 0, 0})) << "once turned by code it is drawn with the moving bodies";
    const StillCasters turned = StillCastersOf(&scene(), gather.meshes());
    EXPECT_EQ(turned.motion, before.motion + 1) << "the first move counts, later ones need no redraw";
    EXPECT_EQ(turned.count, 1u);

    // Panel has no mesh, so the summary must compare equal in every field, motion included.
    scene().SetActive(Find("Panel"), false);
    gather.Collect(&scene());
    EXPECT_EQ(StillCastersOf(&scene(), gather.meshes()), turned)
        << "hiding what casts nothing needs no redraw";
    scene().SetActive(Find("House"), false);
    gather.Collect(&scene());
    const StillCasters hidden = StillCastersOf(&scene(), gather.meshes());
    // The house was the last still mesh, so the count falls from 1 to 0 and the kept shadows no
    // longer match.
    EXPECT_FALSE(hidden == turned);
    EXPECT_EQ(hidden.count, 0u);
}

}  // namespace
}  // namespace cd::test
