/*
 * Converts between Euler degrees and quaternions, and supplies the stepping, aiming and blending
 * helpers; both conversions use the same Y, X, Z order, which is what makes them inverses.
 */
#include "core/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace cd {

namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -450 leaves -90 and becomes 270 here.
    if (d < 0) d += 360.0f;
    // Rounding can leave 360 - epsilon: that is 0.
    return d >= 359.9999f ? 0.0f : d;
}

}  // namespace

Quat QuatFromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 EulerFromQuat(Quat rotation) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), yaw, pitch, roll);
    return Vec3(Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll)));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test still matters when maxDistance is negative: the first test then fails, and the
    // division below would be by zero.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / length;
    Vec3 u = up;
    // An up nearly parallel to forward would make the cross product vanish. Looking straight up or
    // down (f.y near 1 or -1) falls back to Z, otherwise to Y.
    if (std::fabs(glm::dot(glm::normalize(u), f)) > 0.9999f)
        u = std::fabs(f.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    // Columns: right, up, forward, so that +Z maps onto `forward` and +X onto its right.
    const Vec3 right = glm::normalize(glm::cross(u, f));
    const Vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace cd
