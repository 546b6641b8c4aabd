// When a far instance is drawn with a coarser mesh: from where what the coarse one leaves out is
// under a pixel of a 1080-pixel-high view with a 60 degree field (935 pixels a radian), so that the
// switch cannot be seen. Geometry numbers run: the primitive shapes at the quality's detail, the
// same shapes at low detail (for far round ones), then the parts of the models.
#pragma once

#include "platform/render/PrimitiveMeshes.h"

namespace cd {

constexpr float kPixelsPerRadian = 935.0f;

/// The distance from which a mesh whose surface strays at most `error` from the whole one may be drawn.
constexpr float FarFrom(float error) {
    return error * kPixelsPerRadian;
}

constexpr int kFarShapes = kMeshShapeCount;  ///< the geometry number of shape 0 at low detail
constexpr int kFirstModelGeometry = 2 * kMeshShapeCount;

/// How far a round shape's outline at low detail strays from the full one, per unit of its radius:
/// 1 - cos(pi / kLowSegments), the chord of a tenth of the circle.
constexpr float kLowDetailStray = 0.049f;

/// Shapes with fewer sides at low detail; the others are the same at both.
constexpr bool IsRound(MeshShape shape) {
    return shape == MeshShape::Cylinder || shape == MeshShape::Sphere || shape == MeshShape::Cone ||
           shape == MeshShape::Capsule;
}

}  // namespace cd
