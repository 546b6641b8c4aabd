// The instances one pass draws, culled and grouped so that each group is one instanced draw call: all
// instances of a geometry (a primitive shape or a part of a model) that share a texture (or have
// none) and a blend mode, whatever their colours, since the colour travels with the instance. A city of
// thousands of props is then a few dozen draws. Opaque groups come first, see-through ones (alpha below 1)
// after them. Within a group, opaque instances go nearest first, so that what they hide is never
// shaded (a CPU rasteriser tests depth before it shades), and see-through ones farthest first, so
// that they blend in the right order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Frustum.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/SceneGather.h"

namespace cd {

struct GpuInstance {
    glm::mat4 model;
    glm::vec4 color;
};

struct DrawBatch {
    int geometry;
    const std::string* texture;  ///< a texture file's name; null for none
    unsigned plateTexture;       ///< or a text surface's texture; 0 for none
    bool transparent;
    int first, count;  ///< into the instances
};

/// Which meshes a build takes by their `moving` flag: the shadow map keeps the still ones' depth.
enum class Movement { Any, Still, Moving };

class DrawBatches {
  public:
    /// Props smaller than 2.5 m farther than `smallReach` from `eye` are left out: past that they
    /// are a few pixels that cost as much as near ones; a model part beyond its `farFrom` is drawn
    /// with its coarse geometry, its instances grouped with that one's. `geometryCount`: one more than the
    /// highest geometry number of the meshes. Meshes on a map layer come in only when `layers` holds it.
    void Build(const std::vector<MeshInstance>& meshes, const Frustum& frustum, glm::vec3 eye,
               float smallReach, int geometryCount = kMeshShapeCount, uint32_t layers = 0,
               Movement movement = Movement::Any);
    const std::vector<GpuInstance>& instances() const { return instances_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

  private:
    std::vector<int> keys_;                     ///< per mesh; -1 when culled
    std::vector<std::pair<float, int>> order_;  ///< visible meshes by squared distance from the eye
    struct TextureKey {
        const std::string* file;
        unsigned plate;
    };
    std::vector<TextureKey> textures_;
    std::vector<int> counts_;
    std::vector<GpuInstance> instances_;
    std::vector<DrawBatch> batches_;
};

}  // namespace cd
