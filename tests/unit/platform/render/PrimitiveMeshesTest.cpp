#include <gtest/gtest.h>

#include "platform/render/PrimitiveMeshes.h"

namespace cd {
namespace {

/// Every shape at both details: inside the unit box, indices in range, and each triangle wound so
/// that it faces the way its vertex normals point (a wrong winding is culled away on screen).
TEST(PrimitiveMeshesTest, EveryShapeFitsTheUnitBoxAndFacesOutward) {
    for (int segments : {kLowSegments, kFullSegments}) {
        for (MeshShape shape : kMeshShapes) {
            SCOPED_TRACE(testing::Message()
                         << "shape " << static_cast<int>(shape) << ", " << segments << " sides");
            const MeshData m = BuildPrimitive(shape, segments);
            ASSERT_FALSE(m.indices.empty());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            glm::vec3 lo(1e9f), hi(-1e9f);
            for (const MeshVertex& v : m.vertices) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            }
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(lo[axis], -0.5f - 1e-4f);
                EXPECT_LE(hi[axis], 0.5f + 1e-4f);
            }
            EXPECT_GT(hi.x - lo.x, 0.9f) << "fills the box across";
            EXPECT_GT(hi.z - lo.z, 0.9f);
            int wrong = 0, faces = 0;
            for (size_t i = 0; i < m.indices.size(); i += 3) {
                ASSERT_LT(m.indices[i + 2], m.vertices.size());
                const MeshVertex& a = m.vertices[m.indices[i]];
                const MeshVertex& b = m.vertices[m.indices[i + 1]];
                const MeshVertex& c = m.vertices[m.indices[i + 2]];
                const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
                if (glm::length(face) < 1e-7f) continue;  // the apex of a cone, the poles of a sphere
                ++faces;
                if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) ++wrong;
            }
            EXPECT_GT(faces, 0);
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(PrimitiveMeshesTest, LowDetailCostsFewerTriangles) {
    for (MeshShape shape : {MeshShape::Cylinder, MeshShape::Sphere, MeshShape::Cone, MeshShape::Capsule}) {
        EXPECT_LT(BuildPrimitive(shape, kLowSegments).indices.size() * 2,
                  BuildPrimitive(shape, kFullSegments).indices.size());
    }
}

}  // namespace
}  // namespace cd
