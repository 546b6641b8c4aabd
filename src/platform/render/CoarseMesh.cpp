/*
 * Simplifies a mesh in two steps: each vertex is hashed to a key and added to that key's running
 * sum, then the sums become averaged vertices and the triangles are rewritten to point at them.
 * The table `into`, from old vertex index to new, links the two steps.
 */
#include "platform/render/CoarseMesh.h"

#include <cmath>
#include <unordered_map>

namespace cd {

namespace {

/// Which of the six axis directions a normal is closest to: faces turned apart are not merged, so
/// the sides of a body stay sharp and front faces never fold into back ones.
int Facing(const glm::vec3& n) {
    const glm::vec3 a = glm::abs(n);
    // On a tie x wins over y, and y over z. The result runs from 0 to 5, so it fits the three key
    // bits kept for it; (0, -1, 0) gives 3.
    const int axis = a.x >= a.y && a.x >= a.z ? 0 : a.y >= a.z ? 1 : 2;
    return axis * 2 + (n[axis] < 0.0f ? 1 : 0);
}

struct Merged {
    MeshVertex sum{glm::vec3(0.0f), glm::vec3(0.0f), glm::vec2(0.0f), glm::vec4(0.0f)};
    int count = 0;
};

}  // namespace

MeshData CoarseMesh(const MeshData& mesh, float cell) {
    std::unordered_map<uint64_t, uint16_t> cells;
    std::vector<Merged> merged;
    std::vector<uint16_t> into(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        // Floor, not truncation: with a cell of 0.5, x = -0.2 falls in cell -1 and x = 0.2 in cell
        // 0, where truncation would put both in 0. `cell` must be above 0.
        const glm::ivec3 c = glm::ivec3(glm::floor(v.position / cell));
        const auto bits = [](int x) { return static_cast<uint64_t>(x & 0xFFFFF); };
        // Twenty bits for each coordinate, three for the facing, one for the colour source. Cells
        // 2^20 apart on an axis would share a key.
        const uint64_t key = bits(c.x) | bits(c.y) << 20 | bits(c.z) << 40 |
                             static_cast<uint64_t>(Facing(v.normal)) << 60 |
                             static_cast<uint64_t>(v.color.a > 0.5f ? 1 : 0) << 63;
        const auto [at, added] = cells.try_emplace(key, static_cast<uint16_t>(merged.size()));
        if (added) merged.emplace_back();
        Merged& m = merged[at->second];
        m.sum.position += v.position;
        m.sum.normal += v.normal;
        m.sum.uv += v.uv;
        m.sum.color += v.color;
        ++m.count;
        into[i] = at->second;
    }
    MeshData out;
    out.vertices.reserve(merged.size());
    for (const Merged& m : merged) {
        const float n = static_cast<float>(m.count);
        const float length = glm::length(m.sum.normal);
        out.vertices.push_back({m.sum.position / n,
                                length > 0.0f ? m.sum.normal / length : glm::vec3(0, 1, 0), m.sum.uv / n,
                                m.sum.color / n});
    }
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint16_t a = into[mesh.indices[t]], b = into[mesh.indices[t + 1]],
                       c = into[mesh.indices[t + 2]];
        // Two corners in one merged vertex leave no area to draw. The merged vertex itself stays
        // in the output even if no triangle uses it.
        if (a == b || b == c || a == c) continue;
        out.indices.insert(out.indices.end(), {a, b, c});
    }
    return out;
}

}  // namespace cd
