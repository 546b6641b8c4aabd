/*
 * Turns a primitive shape and its full size into a triangle list made of flat quads and triangles.
 * The size is halved once at the entry point, and the builders work in half extents around the
 * origin. Boxes, planes and wedges are written out corner by corner, while the round shapes become
 * a profile of unit rings that one routine sweeps about Y and scales. Faces append their own
 * corners to the list, so neighbours share positions but not indices.
 */
#include "platform/physics/PrimitiveTriangles.h"

#include <cmath>

namespace cd {

namespace {

constexpr int kRoundSegments = 16;
constexpr float kPi = 3.14159265358979f;

// Corners go round the face counter-clockwise as seen from outside; the split runs along a–c. The
// base is read before the insert, so a second quad on an empty list gets indices 4, 5, 6 and 4, 6,
// 7.
void Quad(Triangles& t, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const int base = static_cast<int>(t.vertices.size());
    t.vertices.insert(t.vertices.end(), {a, b, c, d});
    t.indices.insert(t.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Triangle(Triangles& t, Vec3 a, Vec3 b, Vec3 c) {
    const int base = static_cast<int>(t.vertices.size());
    t.vertices.insert(t.vertices.end(), {a, b, c});
    t.indices.insert(t.indices.end(), {base, base + 1, base + 2});
}

Triangles Box(Vec3 h) {
    Triangles t;
    Quad(t, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z});      // top
    Quad(t, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z});  // bottom
    Quad(t, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z});      // back (+Z)
    Quad(t, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z});  // front (-Z)
    Quad(t, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z});      // right
    Quad(t, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z});  // left
    return t;
}

Triangles Wedge(Vec3 h) {
    Triangles t;
    // The slope reaches the bottom front edge, so there is no front face and the sides are
    // triangles.
    Quad(t, {-h.x, -h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, -h.y, -h.z});    // slope
    Quad(t, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z});  // bottom
    Quad(t, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z});      // back wall
    Triangle(t, {h.x, -h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z});
    Triangle(t, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z});
    return t;
}

/// A solid of revolution about Y: rings of (radius, height) from bottom to top, closed at both ends.
Triangles Revolved(const std::vector<glm::vec2>& rings, Vec3 h) {
    Triangles t;
    auto point = [&](const glm::vec2& ring, int segment) {
        // Segment 16 comes back to segment 0 up to rounding, which closes the seam.
        const float a = 2.0f * kPi * static_cast<float>(segment) / kRoundSegments;
        return Vec3(std::cos(a) * ring.x * h.x, ring.y * h.y, std::sin(a) * ring.x * h.z);
    };
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int s = 0; s < kRoundSegments; ++s) {
            Vec3 a = point(rings[r], s), b = point(rings[r], s + 1);
            Vec3 c = point(rings[r + 1], s + 1), d = point(rings[r + 1], s);
            Quad(t, a, d, c, b);
        }
    }
    // The caps need at least one ring. The top one takes its rim points in reverse so that it
    // faces up.
    for (int s = 0; s < kRoundSegments; ++s) {
        Triangle(t, Vec3(0, rings.front().y * h.y, 0), point(rings.front(), s), point(rings.front(), s + 1));
        Triangle(t, Vec3(0, rings.back().y * h.y, 0), point(rings.back(), s + 1), point(rings.back(), s));
    }
    return t;
}

std::vector<glm::vec2> SphereRings(float capFraction) {
    // capFraction is the share of the half height taken by each round end (1 for a sphere).
    std::vector<glm::vec2> rings;
    constexpr int kCapRings = 6;
    for (int i = 0; i <= kCapRings; ++i) {
        const float a = -kPi / 2 + kPi / 2 * static_cast<float>(i) / kCapRings;
        // With capFraction 0.5 the heights run from -1 to -0.5 here and from 0.5 to 1 in the
        // second loop; the sweep bridges the gap as the straight part.
        rings.emplace_back(std::cos(a), -1.0f + capFraction * (1.0f + std::sin(a)));
    }
    // A sphere's two halves meet at one ring; a capsule's are joined by its straight part.
    for (int i = capFraction >= 1.0f ? 1 : 0; i <= kCapRings; ++i) {
        const float a = kPi / 2 * static_cast<float>(i) / kCapRings;
        rings.emplace_back(std::cos(a), 1.0f - capFraction * (1.0f - std::sin(a)));
    }
    return rings;
}

}  // namespace

Triangles PrimitiveTriangles(MeshShape shape, Vec3 size) {
    const Vec3 h = size * 0.5f;
    switch (shape) {
        case MeshShape::Box:
            return Box(h);
        case MeshShape::Plane: {
            Triangles t;
            Quad(t, {-h.x, 0, -h.z}, {-h.x, 0, h.z}, {h.x, 0, h.z}, {h.x, 0, -h.z});
            return t;
        }
        case MeshShape::Wedge:
            return Wedge(h);
        case MeshShape::Cylinder:
            return Revolved({{1, -1}, {1, 1}}, h);
        case MeshShape::Cone:
            // The tip keeps a tiny radius, since at zero two corners of each side quad would
            // coincide and leave a triangle without area.
            return Revolved({{1, -1}, {0.001f, 1}}, h);
        case MeshShape::Sphere:
            return Revolved(SphereRings(1.0f), h);
        case MeshShape::Capsule: {
            // The round ends take the width of the capsule out of its height.
            const float cap = size.y > 0 ? std::min(1.0f, size.x / size.y) : 1.0f;
            return Revolved(SphereRings(cap), h);
        }
    }
    return Box(h);
}

}  // namespace cd
