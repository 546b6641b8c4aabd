// Bullet shapes for the colliders of scene objects, at the objects' world scale.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/ObjectNode.h"

namespace cd {

/// Owns the shapes of one physics world, and the triangle data that mesh shapes point into.
struct ShapeStore {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;

    btCollisionShape* Keep(std::unique_ptr<btCollisionShape> shape) {
        shapes.push_back(std::move(shape));
        return shapes.back().get();
    }
};

/// The shape of `node`'s collider, scaled by `worldScale`. A mesh collider takes the object's mesh
/// primitive: its triangles when static (roads and ground: rays and wheels meet triangles exactly,
/// where a huge box shape lets them slip through), or, for colliders that move with a body
/// (`convexOnly`), a box for a box mesh and the convex hull of the triangles otherwise. Returns
/// nullptr, with `*problem` set, for a mesh collider on an object without a mesh.
btCollisionShape* MakeColliderShape(const ObjectNode& node, Vec3 worldScale, bool convexOnly,
                                    ShapeStore& store, const char** problem);

}  // namespace cd
