/*
 * Builds the Bullet shape for one collider, with the world scale multiplied into its dimensions
 * instead of set on the shape. The store owns what is made here, so the returned pointers are
 * valid as long as the store is.
 */
#include "platform/physics/ColliderShapes.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PrimitiveTriangles.h"

namespace cd {

namespace {

btCollisionShape* MeshShapeOf(const MeshPart& mesh, Vec3 scale, bool convexOnly, ShapeStore& store) {
    if (convexOnly && mesh.shape == MeshShape::Box) {
        return store.Keep(std::make_unique<btBoxShape>(ToBt(mesh.size * scale * 0.5f)));
    }
    const Triangles triangles = PrimitiveTriangles(mesh.shape, mesh.size * scale);
    if (convexOnly) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The false puts off the bounds update, which is then done once after the last point.
        for (const Vec3& v : triangles.vertices)
            hull->addPoint(ToBt(v), false);
        hull->recalcLocalAabb();
        return store.Keep(std::move(hull));
    }
    auto data = std::make_unique<btTriangleMesh>();
    // Written as i + 2 so that an empty list or an incomplete last triangle is never read past its
    // end.
    for (size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        data->addTriangle(ToBt(triangles.vertices[triangles.indices[i]]),
                          ToBt(triangles.vertices[triangles.indices[i + 1]]),
                          ToBt(triangles.vertices[triangles.indices[i + 2]]));
    }
    btTriangleMesh* raw = data.get();
    // The mesh shape keeps a pointer to this data and doesn't own it, so the store must hold it as
    // well; moving the unique_ptr leaves the address unchanged.
    store.meshes.push_back(std::move(data));
    return store.Keep(std::make_unique<btBvhTriangleMeshShape>(raw, true));
}

}  // namespace

btCollisionShape* MakeColliderShape(const ObjectNode& node, Vec3 worldScale, bool convexOnly,
                                    ShapeStore& store, const char** problem) {
    const ColliderPart& c = *node.collider;
    // A mirrored object has a negative scale, which would give negative sizes.
    const Vec3 s = glm::abs(worldScale);
    const float round = std::max(s.x, s.z);
    switch (c.shape) {
        case ColliderShape::Box:
            return store.Keep(std::make_unique<btBoxShape>(ToBt(c.size * s * 0.5f)));
        case ColliderShape::Sphere:
            // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at
            // scale (1, 3, 2) becomes 1.5.
            return store.Keep(std::make_unique<btSphereShape>(c.radius * std::max(round, s.y)));
        case ColliderShape::Capsule: {
            // The height counts the round ends, as the scene files write it.
            const float radius = c.radius * round;
            // Bullet's height runs between the centres of the round ends: radius 0.5 and height 2
            // leave 1. A capsule shorter than its two ends gets 0, which makes it a sphere.
            return store.Keep(
                std::make_unique<btCapsuleShape>(radius, std::max(0.0f, c.height * s.y - 2 * radius)));
        }
        case ColliderShape::Cylinder:
            // Bullet wants half extents, so the height is halved, while a radius is one already.
            return store.Keep(std::make_unique<btCylinderShape>(
                btVector3(c.radius * s.x, c.height * s.y * 0.5f, c.radius * s.z)));
        case ColliderShape::Mesh:
            if (!node.mesh) {
                *problem = "has a mesh collider but no mesh";
                return nullptr;
            }
            return MeshShapeOf(*node.mesh, s, convexOnly, store);
    }
    return nullptr;
}

}  // namespace cd
