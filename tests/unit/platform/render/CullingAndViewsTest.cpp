/*
 * Takes a scene step by step towards drawing and checks each result. The scene tests load objects
 * from JSON and let SceneGather collect their cameras and meshes; ChooseViews then picks the
 * views, or DrawBatches culls the meshes and groups the rest into instances. The first two tests
 * need no scene and work on the fixed camera of ForwardView, whose matrix also gives the batch
 * tests their Frustum. A gather holds what its last Collect found, so a test that changes the
 * scene collects again before it chooses views.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/TransformMath.h"
#include "platform/render/DrawBatches.h"
#include "platform/render/Frustum.h"
#include "platform/render/RenderViews.h"
#include "platform/render/SceneGather.h"
#include "support/EngineFixture.h"

namespace cd::test {
namespace {

const glm::vec2 kScreen(1280.0f, 720.0f);

/// The view of a camera at the origin looking along +Z, 60 degrees high, 1 to 100 m.
RenderView ForwardView() {
    // Only the clip distances are set, so the opening angle is CameraPart's default. At z = 50 the
    // view reaches 50 * tan(30) = 28.9 m up and, at 16:9, 51.3 m sideways; the expected values
    // below depend on that default.
    CameraPart camera;
    camera.nearClip = 1.0f;
    camera.farClip = 100.0f;
    return ViewOf(glm::mat4(1.0f), camera, {{0, 0}, kScreen});
}

struct SphereCase {
    const char* what;
    glm::vec3 centre;
    float radius;
    bool seen;
};

TEST(FrustumTest, KeepsWhatTheViewCanSeeAndDropsTheRest) {
    const Frustum frustum(ForwardView().viewProjection);
    // A sphere counts as seen once it touches the view, even with its centre outside. At the right
    // edge the centre is 58 - 51.3 = 6.7 m too far sideways, but the side plane slants, so the
    // distance to it is about 4.7 m and a radius of 5 reaches in. Behind the eye, z = -0.5 lies
    // 1.5 m from the near plane, within the radius of 2.
    const SphereCase cases[] = {
        {"ahead", {0, 0, 50}, 1, true},
        {"behind", {0, 0, -10}, 1, false},
        {"behind but reaching in", {0, 0, -0.5f}, 2, true},
        {"past the far plane", {0, 0, 110}, 5, false},
        {"straddling the far plane", {0, 0, 102}, 5, true},
        {"far to the right", {200, 0, 50}, 1, false},
        {"at the right edge", {58, 0, 50}, 5, true},
        {"high above", {0, 100, 20}, 1, false},
    };
    for (const SphereCase& c : cases)
        EXPECT_EQ(frustum.Intersects(c.centre, c.radius), c.seen) << c.what;
}

TEST(RenderViewsTest, ThePlusXAxisIsToTheRightOnScreenAndAPixelRayGoesThroughIt) {
    const RenderView view = ForwardView();
    const glm::vec4 right = view.viewProjection * glm::vec4(10, 0, 50, 1);
    EXPECT_GT(right.x / right.w, 0.0f);
    glm::vec3 origin, direction;
    PixelRay(view, kScreen * 0.5f, &origin, &direction);
    EXPECT_NEAR(direction.z, 1.0f, 1e-4f);
    // Pixel rows count from the top, so y = 0 is the upper edge. The true values are about 0.72
    // for x here and 0.5 for y below; 0.3 leaves room while still catching a flipped axis.
    PixelRay(view, {kScreen.x, kScreen.y * 0.5f}, &origin, &direction);
    EXPECT_GT(direction.x, 0.3f);
    PixelRay(view, {kScreen.x * 0.5f, 0.0f}, &origin, &direction);
    EXPECT_GT(direction.y, 0.3f) << "the top of the screen looks up";
}

class CameraChoiceTest : public EngineFixture {};

TEST_F(CameraChoiceTest, TheViewIsTheActiveFullScreenCameraOfHighestPriorityAndInsetsDrawOverIt) {
    Load(R"({"objects": [
        {"name": "Follow", "camera": {"priority": 1}},
        {"name": "Show", "camera": {"priority": 5}, "active": false},
        {"name": "Low", "camera": {"priority": 0}},
        {"name": "Minimap", "camera": {"priority": 9, "viewport": [0.75, 0.0, 0.25, 0.3]}},
        {"name": "Corner", "camera": {"priority": 2, "viewport": [0.0, 0.7, 0.2, 0.3]}}
    ]})");
    SceneGather gather;
    RenderViews views;
    gather.Collect(&scene());
    ChooseViews(gather, kScreen, &views);
    // Show has a higher priority but is inactive, and Minimap's 9 does not count because its
    // viewport covers part of the screen. That leaves Follow with 1 against Low with 0.
    EXPECT_EQ(views.main.camera, Find("Follow"));
    ASSERT_EQ(views.insets.size(), 2u);
    // Insets come in rising priority, 2 before 9, so that the more important one is drawn later
    // and ends up on top.
    EXPECT_EQ(views.insets[0].camera, Find("Corner"));
    EXPECT_EQ(views.insets[1].camera, Find("Minimap"));
    // The viewport holds a corner and a size as fractions of the screen: 0.75 * 1280 = 960, plus
    // 0.25 * 1280 = 320 gives 1280, and 0.3 * 720 = 216.
    EXPECT_EQ(views.insets[1].pixels.min, glm::vec2(960, 0));
    EXPECT_EQ(views.insets[1].pixels.max, glm::vec2(1280, 216));

    scene().SetActive(Find("Show"), true);
    // ChooseViews is handed the gather and not the scene, so the switch has to be collected first.
    gather.Collect(&scene());
    ChooseViews(gather, kScreen, &views);
    EXPECT_EQ(views.main.camera, Find("Show")) << "the show camera takes over while it is active";
}

TEST_F(CameraChoiceTest, ASceneWithoutACameraIsSeenWholeFromADefaultView) {
    Load(R"({"objects": [
        {"name": "Left", "position": [-30, 0, 0], "mesh": {"shape": "box", "size": [2, 2, 2]}},
        {"name": "Right", "position": [30, 0, 40], "mesh": {"shape": "sphere"}}
    ]})");
    SceneGather gather;
    RenderViews views;
    gather.Collect(&scene());
    ChooseViews(gather, kScreen, &views);
    EXPECT_EQ(views.main.camera, nullptr);
    const Frustum frustum(views.main.viewProjection);
    // Radius 0 asks for the centre itself to be in view, so the default view has to take in two
    // meshes 60 m apart sideways and 40 m in depth.
    for (const MeshInstance& m : gather.meshes())
        EXPECT_TRUE(frustum.Intersects(m.centre, 0.0f));
}

TEST_F(CameraChoiceTest, OnlyMeshesActiveInTheHierarchyAreDrawnAtTheirWorldPlaceAndSize) {
    Load(R"({"objects": [
        {"name": "Car", "position": [10, 0, 0], "rotation": [0, 90, 0], "children": [
            {"name": "Body", "position": [0, 1, 2], "mesh": {"shape": "box", "size": [2, 1, 4]}}]},
        {"name": "Hidden", "active": false, "children": [{"name": "Cone", "mesh": {"shape": "cone"}}]}
    ]})");
    SceneGather gather;
    gather.Collect(&scene());
    // Cone is not switched off itself; its parent Hidden is, and that alone keeps it out of the
    // list.
    ASSERT_EQ(gather.meshes().size(), 1u);
    const MeshInstance& body = gather.meshes()[0];
    const glm::vec3 expected = WorldPosition(Find("Car/Body"));
    EXPECT_NEAR(glm::distance(body.centre, expected), 0.0f, 1e-4f);
    // Column 2 of the model matrix is the mesh's own Z axis in the world. The car's turn changes
    // its direction but not its length, which stays the box's depth of 4.
    EXPECT_NEAR(glm::length(glm::vec3(body.model[2])), 4.0f, 1e-4f)
        << "the mesh's size scales the unit shape";
}

TEST_F(CameraChoiceTest, BatchesGroupByShapeTextureAndBlendWhateverTheColour) {
    Load(R"({
        "materials": {"Red": {"color": [1, 0, 0, 1]}, "Blue": {"color": [0, 0, 1, 1]},
                      "Glass": {"color": [0.5, 0.7, 0.9, 0.5]}, "Road": {"color": [1, 1, 1, 1], "texture": "asfalt"}},
        "objects": [
            {"name": "A", "repeat": 40, "position": [0, 0, 10], "step": [0.2, 0, 0], "mesh": {"shape": "box", "material": "Red"}},
            {"name": "B", "repeat": 40, "position": [0, 2, 10], "step": [0.2, 0, 0], "mesh": {"shape": "box", "material": "Blue"}},
            {"name": "G", "repeat": 5, "position": [0, 4, 10], "step": [1, 0, 0], "mesh": {"shape": "box", "material": "Glass"}},
            {"name": "R", "repeat": 5, "position": [0, -1, 10], "step": [0, 0, 3], "mesh": {"shape": "plane", "material": "Road"}},
            {"name": "Behind", "repeat": 9, "position": [0, 0, -20], "mesh": {"shape": "sphere", "material": "Red"}}
        ]})");
    SceneGather gather;
    gather.Collect(&scene());
    const RenderView view = ForwardView();
    DrawBatches batches;
    // The 40 boxes of a row span 39 * 0.2 = 7.8 m, inside the 10.3 m the view reaches sideways at
    // z = 10, so culling takes none of them and the counts below are exact.
    batches.Build(gather.meshes(), Frustum(view.viewProjection), view.position, 1000.0f);
    ASSERT_EQ(batches.batches().size(), 3u)
        << "boxes, textured planes, see-through boxes; the spheres are behind";
    // Red and blue boxes share one batch, 40 + 40, so colour has to travel with the instance and
    // not with the batch.
    EXPECT_EQ(batches.batches()[0].count, 80);
    EXPECT_EQ(batches.batches()[0].texture, nullptr);
    EXPECT_EQ(*batches.batches()[1].texture, "asfalt");
    EXPECT_TRUE(batches.batches()[2].transparent) << "see-through drawn last";
    EXPECT_EQ(batches.instances().size(), 90u);

    // The same object is built again and must drop its earlier batches. The nearest mesh is 10 m
    // from the eye, twice the reach of 5.
    batches.Build(gather.meshes(), Frustum(view.viewProjection), view.position, 5.0f);
    EXPECT_TRUE(batches.batches().empty()) << "small props beyond the reach are left out";
}

TEST_F(CameraChoiceTest, MapMarksAreDrawnOnlyByTheCamerasThatShowTheirLayer) {
    Load(R"({"objects": [
        {"name": "Ground", "position": [0, 0, 10], "mesh": {"shape": "box"}},
        {"name": "GoalMark", "position": [0, 0, 10], "mesh": {"shape": "cone", "layer": "minimap"}},
        {"name": "BigMark", "position": [0, 0, 10], "mesh": {"shape": "sphere", "layer": "map"}},
        {"name": "Minimap", "camera": {"layers": ["minimap"]}},
        {"name": "Both", "camera": {"layers": ["minimap", "map"]}}
    ]})");
    EXPECT_EQ(Find("Both")->camera->layers, kMinimapLayer | kBigMapLayer);
    SceneGather gather;
    gather.Collect(&scene());
    const RenderView view = ForwardView();
    DrawBatches batches;
    struct Case {
        const char* camera;
        uint32_t layers;
        size_t drawn;
    };
    // The three meshes stand at the same place, so the layer mask alone decides. Ground names no
    // layer and is drawn even with mask 0; each bit then adds the one mark on its layer.
    for (const Case& c : {Case{"driving view", 0u, 1u}, Case{"minimap", kMinimapLayer, 2u},
                          Case{"both maps", kMinimapLayer | kBigMapLayer, 3u}}) {
        batches.Build(gather.meshes(), Frustum(view.viewProjection), view.position, 1000.0f, kMeshShapeCount,
                      c.layers);
        EXPECT_EQ(batches.instances().size(), c.drawn) << c.camera;
    }
}

}  // namespace
}  // namespace cd::test
