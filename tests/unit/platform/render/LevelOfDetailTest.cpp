// Far models: the coarse mesh keeps the shape's extent, its faces' directions and the paint apart
// from the trim in far fewer triangles; the batches draw it only beyond the distance it was made for.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/CoarseMesh.h"
#include "platform/render/DrawBatches.h"
#include "platform/render/LevelOfDetail.h"
#include "platform/render/SceneGather.h"
#include "support/EngineFixture.h"

namespace cd {
namespace {

/// A flat square `side` wide of n x n quads, facing +Y (or -Y, `down`), at height y; the left half
/// painted (colour alpha 0), the right half the model's own colour.
void AddSheet(MeshData* mesh, int n, float side, float y, bool down) {
    // Indices count from the start of the whole mesh, so a second sheet must be offset by the
    // vertices already there. They have 16 bits: two sheets of 41 * 41 vertices make 3362, well
    // below the limit of 65536.
    const auto first = static_cast<uint16_t>(mesh->vertices.size());
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            // For n = 40 the columns 0 to 19 are paint and 20 to 40 the model's own colour. No
            // column is shared, so the alpha jumps from 0 to 1 across one strip of quads.
            const bool paint = x * 2 < n;
            mesh->vertices.push_back({{side * x / n, y, side * z / n},
                                      {0, down ? -1 : 1, 0},
                                      {0, 0},
                                      paint ? glm::vec4(0.0f) : glm::vec4(0.8f, 0.1f, 0.1f, 1.0f)});
        }
    }
    const auto at = [&](int x, int z) { return static_cast<uint16_t>(first + z * (n + 1) + x); };
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            const uint16_t a = at(x, z), b = at(x + 1, z), c = at(x + 1, z + 1), d = at(x, z + 1);
            // The winding has to agree with the normal given above. With a at the origin, b along
            // +X and c along +X and +Z, the cross product of b - a and c - a points to -Y;
            // swapping b and c turns it to +Y.
            if (down)
                mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
            else
                mesh->indices.insert(mesh->indices.end(), {a, c, b, a, d, c});
        }
    }
}

TEST(CoarseMesh, KeepsExtentFacingsAndColourSourcesInFewerTriangles) {
    // Two sheets 1 mm apart facing away from each other, like the two sides of a thin panel.
    MeshData mesh;
    AddSheet(&mesh, 40, 1.0f, 0.0f, false);
    // The gap is a hundredth of the grid's cell, so position cannot keep the sheets apart; only
    // their opposite normals can.
    AddSheet(&mesh, 40, 1.0f, -0.001f, true);
    const MeshData coarse = CoarseMesh(mesh, 0.1f);

    ASSERT_FALSE(coarse.indices.empty());
    // The two sheets hold 2 * 40 * 40 * 2 = 6400 triangles, so fewer than 640 may remain.
    EXPECT_LT(coarse.indices.size() * 10, mesh.indices.size()) << "a 2.5 cm mesh on a 10 cm grid";
    glm::vec3 lo(1e9f), hi(-1e9f);
    int up = 0, down = 0;
    for (const MeshVertex& v : coarse.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        EXPECT_TRUE(v.normal.y > 0.999f || v.normal.y < -0.999f) << "the sides were merged";
        (v.normal.y > 0 ? up : down) += 1;
        // Averaging a painted vertex with a plain one would leave an alpha between 0 and 1.
        EXPECT_TRUE(v.color.a == 0.0f || v.color.a == 1.0f) << "paint and trim were merged";
    }
    EXPECT_EQ(up, down);
    // The outline may shrink by less than one 10 cm cell at each side.
    EXPECT_LT(lo.x, 0.1f);
    EXPECT_GT(hi.x, 0.9f);
    EXPECT_LT(lo.z, 0.1f);
    EXPECT_GT(hi.z, 0.9f);
    for (size_t i = 0; i < coarse.indices.size(); i += 3) {
        const glm::vec3 a = coarse.vertices[coarse.indices[i]].position;
        const glm::vec3 b = coarse.vertices[coarse.indices[i + 1]].position;
        const glm::vec3 c = coarse.vertices[coarse.indices[i + 2]].position;
        const glm::vec3 n = coarse.vertices[coarse.indices[i]].normal;
        // Moving vertices onto a grid can flip a thin triangle, so each one's winding is compared
        // with the normal stored at its first corner.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), n), 0.0f) << "a triangle turned round";
    }
}

TEST(LevelOfDetail, APartIsDrawnCoarseOnlyBeyondItsDistance) {
    // Ids from kMeshShapeCount upwards lie after the built-in shapes; Build is told the number of
    // ids in use, here kCoarse + 1.
    constexpr int kWhole = kMeshShapeCount, kCoarse = kMeshShapeCount + 1;
    struct Case {
        float distance;
        int drawn;
    };
    // The distance is taken to the centre. With radius 3 the near side of the part at 41 m is only
    // 38 m away, yet it is drawn coarse; the far side of the one at 39 m is at 42 m, yet it stays
    // whole.
    const Case cases[] = {{10.0f, kWhole}, {39.0f, kWhole}, {41.0f, kCoarse}, {90.0f, kCoarse}};
    // A box of 1000 m each way keeps culling out of the result.
    const Frustum everything(glm::orthoLH_NO(-500.0f, 500.0f, -500.0f, 500.0f, -500.0f, 500.0f));
    for (const Case& c : cases) {
        MeshInstance m{};
        m.model = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, c.distance));
        m.color = glm::vec4(1.0f);
        m.centre = glm::vec3(0, 0, c.distance);
        m.radius = 3.0f;
        m.geometry = kWhole;
        m.farGeometry = kCoarse;
        m.farFrom = 40.0f;
        DrawBatches batches;
        batches.Build({m}, everything, glm::vec3(0.0f), 1000.0f, kCoarse + 1);
        ASSERT_EQ(batches.batches().size(), 1u);
        EXPECT_EQ(batches.batches()[0].geometry, c.drawn) << c.distance << " m away";
    }
}

class FarShapesTest : public test::EngineFixture {};

TEST_F(FarShapesTest, RoundShapesAtFullDetailGetTheirLowDetailOnesFartherForBiggerOnes) {
    Load(R"({"objects": [
        {"name": "Crown", "mesh": {"shape": "sphere", "size": [3, 3, 3]}},
        {"name": "Pole", "mesh": {"shape": "cylinder", "size": [0.2, 6, 0.2]}},
        {"name": "Wall", "mesh": {"shape": "box", "size": [4, 3, 4]}}
    ]})");
    SceneGather gather;
    gather.Collect(&scene(), nullptr, true);
    ASSERT_EQ(gather.meshes().size(), 3u);
    // These refer into the gather's own list, so they are read before the next Collect refills it.
    const MeshInstance &crown = gather.meshes()[0], &pole = gather.meshes()[1], &wall = gather.meshes()[2];
    EXPECT_EQ(crown.farGeometry, kFarShapes + static_cast<int>(MeshShape::Sphere));
    EXPECT_EQ(pole.farGeometry, kFarShapes + static_cast<int>(MeshShape::Cylinder));
    EXPECT_EQ(wall.farGeometry, -1) << "a box is the same at both details";
    // A sphere 3 m across has radius 1.5, while the corner of its box is 2.6 m from the centre;
    // using that would delay the switch for no visible gain.
    EXPECT_NEAR(crown.farFrom, FarFrom(kLowDetailStray * 1.5f), 1e-3f)
        << "its radius, not its bounding box's";
    // The pole is 0.2 m across and 6 m tall. Fewer sides change only its round outline, so its
    // radius of 0.1 counts and it switches nearer than the crown.
    EXPECT_NEAR(pole.farFrom, FarFrom(kLowDetailStray * 0.1f), 1e-3f) << "round across it only, not along";

    gather.Collect(&scene(), nullptr, false);
    for (const MeshInstance& m : gather.meshes())
        EXPECT_EQ(m.farGeometry, -1) << "at low detail the near ones are already the low shapes";
}

}  // namespace
}  // namespace cd
