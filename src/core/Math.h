// Vectors, rotations and the few geometric helpers the game's components use.
//
// The world is Y-up with +Z forward and +X right. Euler angles are in degrees and compose as
// yaw (Y) * pitch (X) * roll (Z): a rotation of (90, yaw, 0) looks straight down, turned by yaw.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cd {

using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

/// Rotation from Euler angles in degrees (x pitch, y yaw, z roll).
Quat QuatFromEuler(Vec3 degrees);

/// Euler angles in degrees, each in [0, 360), of a rotation; the inverse of QuatFromEuler.
Vec3 EulerFromQuat(Quat rotation);

/// `current` moved toward `target` by at most `maxDistance`; lands exactly on `target` when nearer.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// The rotation whose forward (+Z) axis points along `forward`, with `up` as near to its up as possible.
/// A zero `forward` gives the identity rotation.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));

/// Spherical interpolation along the shorter arc; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

}  // namespace cd
