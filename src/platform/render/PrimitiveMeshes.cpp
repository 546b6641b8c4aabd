/*
 * Builds the triangle meshes of the primitive shapes by appending pieces to one MeshData. Flat
 * faces come from Quad and Triangle; round shapes sweep a profile of radius and height around Y in
 * Revolve, and Disc closes their flat ends. Each piece offsets its indices by the vertices already
 * present, so pieces can be added in any order. Indices are 16 bits wide, which limits how many
 * vertices a mesh, and so how many segments, may have.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <cmath>
#include <numbers>

namespace cd {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The corners must be ordered so that cross(b - a, c - a) points along the normal, or the face is
// wound the wrong way. Each face gets its own four vertices, which keeps edges sharp. Texture u
// runs from a to b and v from a to d.
void Quad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    const auto base = static_cast<uint16_t>(m.vertices.size());
    m.vertices.push_back({a, normal, {0, 0}});
    m.vertices.push_back({b, normal, {1, 0}});
    m.vertices.push_back({c, normal, {1, 1}});
    m.vertices.push_back({d, normal, {0, 1}});
    for (uint16_t i : {0, 1, 2, 0, 2, 3})
        m.indices.push_back(static_cast<uint16_t>(base + i));
}

void Triangle(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // The normal follows from the corner order, so swapping two corners flips both the winding and
    // the lighting. Corners in one line would have no normal.
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<uint16_t>(m.vertices.size());
    m.vertices.push_back({a, n, {0, 0}});
    m.vertices.push_back({b, n, {1, 0}});
    m.vertices.push_back({c, n, {0, 1}});
    for (uint16_t i : {0, 1, 2})
        m.indices.push_back(static_cast<uint16_t>(base + i));
}

/// A disc at height y facing up (+1) or down (-1).
void Disc(MeshData& m, int segments, float y, float radius, float facing) {
    const auto centre = static_cast<uint16_t>(m.vertices.size());
    const glm::vec3 n(0, facing, 0);
    m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
    // The rim's last point repeats its first, so the triangles below need no wrap-around.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / segments;
        m.vertices.push_back({{std::sin(a) * radius, y, std::cos(a) * radius},
                              n,
                              {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}});
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = static_cast<uint16_t>(centre + 1 + i), b = static_cast<uint16_t>(centre + 2 + i);
        // The rim runs from +Z toward +X, and cross(+Z, +X) is +Y, so centre, a, b faces up; a
        // disc facing down needs the opposite order.
        if (facing > 0) {
            m.indices.insert(m.indices.end(), {centre, a, b});
        } else {
            m.indices.insert(m.indices.end(), {centre, b, a});
        }
    }
}

/// A surface of revolution around Y through the profile points (radius, height), with normals given
/// per profile point; rings are joined in order from bottom to top.
void Revolve(MeshData& m, int segments, const std::vector<glm::vec2>& profile,
             const std::vector<glm::vec2>& normals) {
    const auto base = static_cast<uint16_t>(m.vertices.size());
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        // The first and last columns lie in the same place but need u = 0 and u = 1; sharing them
        // would squeeze the whole texture backwards into the last segment.
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / segments;
            const float s = std::sin(a), c = std::cos(a);
            const glm::vec3 p(s * profile[r].x, profile[r].y, c * profile[r].x);
            const glm::vec3 n = glm::normalize(glm::vec3(s * normals[r].x, normals[r].y, c * normals[r].x));
            m.vertices.push_back({p, n, {static_cast<float>(i) / segments, profile[r].y + 0.5f}});
        }
    }
    const int stride = segments + 1;
    for (int r = 0; r + 1 < rings; ++r) {
        for (int i = 0; i < segments; ++i) {
            const auto a = static_cast<uint16_t>(base + r * stride + i);
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + stride);
            const auto d = static_cast<uint16_t>(c + 1);
            // Both triangles face outward only if the profile runs from bottom to top: at +Z, a to
            // b is +X and a to c is +Y, whose cross product is +Z.
            m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
        }
    }
}

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    Quad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    Quad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    Quad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    Quad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    Quad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    Quad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return m;
}

MeshData Plane() {
    MeshData m;
    Quad(m, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {0, 1, 0});
    return m;
}

MeshData Cylinder(int segments) {
    MeshData m;
    // The side and the discs do not share rim vertices, since their normals differ. At 24 segments
    // the side has 2 * 25 vertices and each disc 26, 102 in all.
    Revolve(m, segments, {{0.5f, -0.5f}, {0.5f, 0.5f}}, {{1, 0}, {1, 0}});
    Disc(m, segments, 0.5f, 0.5f, 1);
    Disc(m, segments, -0.5f, 0.5f, -1);
    return m;
}

/// Rings of an ellipsoid with radii `rx` across and `ry` up around (0, centreY), from angle `from` to
/// `to` (radians from the bottom pole), appended to a profile.
void SphereRings(std::vector<glm::vec2>& p, std::vector<glm::vec2>& n, float rx, float ry, float centreY,
                 float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / steps;
        // Angle 0 is the bottom pole, pi / 2 the equator and pi the top pole, so a growing angle
        // gives the upward order Revolve needs.
        const glm::vec2 dir(std::sin(a), -std::cos(a));
        p.push_back({dir.x * rx, centreY + dir.y * ry});
        // An ellipse's normal is the direction divided by the radii, not the direction itself.
        // With rx 0.5 and ry 0.25, the direction (0.71, -0.71) gives the normal (0.45, -0.89),
        // which leans toward the flattened axis.
        n.push_back(glm::normalize(glm::vec2(dir.x / rx, dir.y / ry)));
    }
}

MeshData Sphere(int segments) {
    MeshData m;
    std::vector<glm::vec2> p, n;
    // Half a turn gets two thirds as many steps as the full circle has sides: 24 segments give 16
    // steps and 17 rings.
    SphereRings(p, n, 0.5f, 0.5f, 0, 0, kPi, segments * 2 / 3);
    Revolve(m, segments, p, n);
    return m;
}

MeshData Cone(int segments) {
    MeshData m;
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    const glm::vec2 side = glm::normalize(glm::vec2(1.0f, 0.5f));
    // The tip is a ring of radius 0: its vertices coincide, but each keeps the normal of its own
    // side, which a single point could not.
    Revolve(m, segments, {{0.5f, -0.5f}, {0.0f, 0.5f}}, {side, side});
    Disc(m, segments, -0.5f, 0.5f, -1);
    return m;
}

MeshData Capsule(int segments) {
    MeshData m;
    std::vector<glm::vec2> p, n;
    const float ends = 0.25f;  ///< of the height each rounded end takes
    // The lower end stops at its equator at height -0.25 and the upper one starts at 0.25. Revolve
    // joins these two rings like any others, and that band is the straight side. Fewer than 3
    // segments would make the step count 0 and divide by it.
    SphereRings(p, n, 0.5f, ends, -0.5f + ends, 0, kPi / 2, segments / 3);
    SphereRings(p, n, 0.5f, ends, 0.5f - ends, kPi / 2, kPi, segments / 3);
    Revolve(m, segments, p, n);
    return m;
}

/// A ramp rising toward +Z: flat bottom, upright back, sloping top from the front edge.
MeshData Wedge() {
    MeshData m;
    const float h = 0.5f;
    const glm::vec3 slope = glm::normalize(glm::vec3(0, 1, -1));
    Quad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, h}, {h, h, h}, slope);
    Quad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    Quad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    Triangle(m, {h, -h, h}, {h, -h, -h}, {h, h, h});
    Triangle(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h});
    return m;
}

}  // namespace

MeshData BuildPrimitive(MeshShape shape, int segments) {
    switch (shape) {
        case MeshShape::Box:
            return Box();
        case MeshShape::Plane:
            return Plane();
        case MeshShape::Cylinder:
            return Cylinder(segments);
        case MeshShape::Sphere:
            return Sphere(segments);
        case MeshShape::Cone:
            return Cone(segments);
        case MeshShape::Capsule:
            return Capsule(segments);
        case MeshShape::Wedge:
            return Wedge();
    }
    // Reached only by a value that matches no case above; it is drawn as a box.
    return Box();
}

}  // namespace cd
