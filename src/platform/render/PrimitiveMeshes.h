// The geometry of the primitive shapes a scene's meshes name. Each fits the unit box centred on the
// origin (a plane lies in it at y = 0), so one mesh serves every size: the renderer scales it by the
// mesh part's size and the object's transform. A capsule is a cylinder with rounded ends that take a
// quarter of its height each: round at twice as tall as wide (a pedestrian), squashed or stretched a
// little at other ratios.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ObjectNode.h"

namespace cd {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;  ///< outward, unit length
    glm::vec2 uv;
    /// The vertex's own colour where alpha is 1; where it is 0 the instance's colour shows (a
    /// primitive's material, a car's paint). So a model's trim and paint are one draw.
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  ///< triangles wound counter-clockwise seen from outside
};

constexpr int kMeshShapeCount = 7;
constexpr std::array<MeshShape, kMeshShapeCount> kMeshShapes = {
    MeshShape::Box,  MeshShape::Plane,   MeshShape::Cylinder, MeshShape::Sphere,
    MeshShape::Cone, MeshShape::Capsule, MeshShape::Wedge};

/// Sides of round shapes at full detail and at low detail (quality levels 0 and 1).
constexpr int kFullSegments = 24, kLowSegments = 10;

MeshData BuildPrimitive(MeshShape shape, int segments = kFullSegments);

}  // namespace cd
