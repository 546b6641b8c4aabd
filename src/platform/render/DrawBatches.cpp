/*
 * Turns a list of meshes into instanced draw calls with a counting sort. Build gives each visible
 * mesh an integer key made of blend mode, texture slot and geometry, counts the meshes per key,
 * lays the batches out in key order, and then drops the instances into their places by distance.
 * The work lists are members that each Build refills, so its results last until the next call.
 * Batches point at texture names held by the meshes' materials, which must outlive them.
 */
#include "platform/render/DrawBatches.h"

#include <algorithm>

#include "platform/render/PrimitiveMeshes.h"

namespace cd {

namespace {

const std::string* TextureOf(const MeshInstance& m) {
    return m.material && !m.material->texture.empty() ? &m.material->texture : nullptr;
}

/// The coarse geometry beyond the distance it was made for, else the whole one.
int DrawnGeometry(const MeshInstance& m, float distance2) {
    // Both sides are squared to spare a root: with farFrom 40, the coarse geometry starts just
    // past 1600.
    return m.farGeometry >= 0 && distance2 > m.farFrom * m.farFrom ? m.farGeometry : m.geometry;
}

}  // namespace

void DrawBatches::Build(const std::vector<MeshInstance>& meshes, const Frustum& frustum, glm::vec3 eye,
                        float smallReach, int geometryCount, uint32_t layers, Movement movement) {
    constexpr float kSmall = 2.5f;
    const float reach2 = smallReach * smallReach;
    textures_.clear();
    order_.clear();
    keys_.resize(meshes.size());
    // First the texture slot of each visible mesh (0 for none), as a key without the blend mode.
    for (size_t i = 0; i < meshes.size(); ++i) {
        const MeshInstance& m = meshes[i];
        const glm::vec3 away = m.centre - eye;
        const bool wanted = movement == Movement::Any || m.moving == (movement == Movement::Moving);
        // A mesh on no layer (0) passes the layer test whatever `layers` holds; one with a bit
        // that `layers` lacks is dropped.
        if (!wanted || (m.layer & ~layers) != 0 || (m.radius < kSmall && glm::dot(away, away) > reach2) ||
            !frustum.Intersects(m.centre, m.radius)) {
            keys_[i] = -1;
            continue;
        }
        int slot = 0;
        const std::string* file = TextureOf(m);
        if (file || m.plateTexture) {
            // A plate texture takes precedence over a file. Files are compared by name, not by
            // pointer, so materials that name the same file share a slot.
            size_t t = 0;
            while (t < textures_.size() &&
                   !(m.plateTexture ? textures_[t].plate == m.plateTexture
                                    : textures_[t].file && *textures_[t].file == *file))
                ++t;
            if (t == textures_.size()) textures_.push_back({m.plateTexture ? nullptr : file, m.plateTexture});
            slot = static_cast<int>(t) + 1;
        }
        const float distance2 = glm::dot(away, away);
        // With a geometryCount of 10, slot 2 and geometry 3 give key 23. A geometry number of 10
        // or more would spill into the next slot's keys.
        keys_[i] = slot * geometryCount + DrawnGeometry(m, distance2);
        order_.emplace_back(distance2, static_cast<int>(i));
    }
    std::sort(order_.begin(), order_.end());
    // Known only once every texture has its slot, which is why the blend mode joins the key in a
    // second loop. With two textures this is 30, so key 23 becomes 53 when see-through.
    const int perBlend = static_cast<int>(textures_.size() + 1) * geometryCount;
    counts_.assign(static_cast<size_t>(perBlend) * 2, 0);
    for (size_t i = 0; i < meshes.size(); ++i) {
        if (keys_[i] < 0) continue;
        if (meshes[i].color.a < 0.999f) keys_[i] += perBlend;
        ++counts_[static_cast<size_t>(keys_[i])];
    }
    // Counting sort: each key's instances land together, keys in order (so opaque before see-through).
    batches_.clear();
    int total = 0;
    for (int key = 0; key < perBlend * 2; ++key) {
        const int count = counts_[static_cast<size_t>(key)];
        // The count gives way to the index of the key's first instance: counts 2, 0, 3 become 0,
        // 2, 2.
        counts_[static_cast<size_t>(key)] = total;
        if (count == 0) continue;
        // Undoes the key: 53 % 30 is 23, then 23 / 10 is slot 2 and 23 % 10 is geometry 3.
        const int inBlend = key % perBlend;
        const int slot = inBlend / geometryCount;
        const TextureKey texture =
            slot == 0 ? TextureKey{nullptr, 0} : textures_[static_cast<size_t>(slot - 1)];
        batches_.push_back(
            {inBlend % geometryCount, texture.file, texture.plate, key >= perBlend, total, count});
        total += count;
    }
    instances_.resize(static_cast<size_t>(total));
    auto place = [&](int i, bool transparent) {
        const int key = keys_[static_cast<size_t>(i)];
        if ((key >= perBlend) != transparent) return;
        // The start index now serves as a write cursor, so instances keep, within their batch, the
        // order in which place is called.
        int& at = counts_[static_cast<size_t>(key)];
        instances_[static_cast<size_t>(at++)] = {meshes[static_cast<size_t>(i)].model,
                                                 meshes[static_cast<size_t>(i)].color};
    };
    // One sorted list serves both orders: forwards for opaque instances, backwards for see-through
    // ones.
    for (const auto& [distance, i] : order_)
        place(i, false);
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        place(it->second, true);
}

}  // namespace cd
