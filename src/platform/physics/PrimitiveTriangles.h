// The triangles of the mesh primitives, as mesh colliders take them. Every primitive is centred on
// its object's origin and spans size/2 either way: the plane lies in XZ facing +Y, cylinders, cones
// and capsules stand along Y, and the wedge (a ramp) rises along +Z from its bottom front edge to its
// top back edge.
#pragma once

#include <vector>

#include "engine/ObjectNode.h"

namespace cd {

struct Triangles {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  ///< three per triangle, counter-clockwise seen from outside
};

/// The triangles of `shape` at `size` metres.
Triangles PrimitiveTriangles(MeshShape shape, Vec3 size);

}  // namespace cd
