// What of the scene is drawn this frame: every mesh on an object active in the hierarchy, with its
// world matrix, colour and bounding sphere (a model's mesh as one instance per part), and every
// active camera. Collected once per frame in one
// walk down the hierarchy (each matrix from its parent's), and reused by every pass (shadow, view,
// insets) so that a city of thousands of props is walked once. Buffers keep their capacity between
// frames: a steady frame allocates nothing.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ObjectNode.h"
#include "engine/Scene.h"

namespace cd {

struct MeshInstance {
    glm::mat4 model;  ///< mesh to world: the object's world matrix times the mesh size
    glm::vec4 color;
    glm::vec3 centre;
    float radius;
    int geometry;                  ///< a primitive shape (MeshShape's number) or a model's part
    const MaterialData* material;  ///< its texture, if any; may be null
    unsigned plateTexture;         ///< a text surface's texture, else 0
    uint32_t layer;                ///< a MapLayer bit, or 0 for the world
    int farGeometry = -1;          ///< drawn instead of `geometry` farther than farFrom from the eye
    float farFrom = 0.0f;
    /// It or an object above it has a rigid body or has been moved by code: its shadow is drawn
    /// every frame, while those of the still rest are kept from frame to frame.
    bool moving = false;
};

struct CameraInstance {
    const ObjectNode* node;
    glm::mat4 world;  ///< rotation and position; scale does not reach the view
};

struct SceneBounds {
    glm::vec3 min{0.0f}, max{0.0f};
    bool empty = true;
};

class ModelShelf;

class SceneGather {
  public:
    /// Without a scene, nothing is drawn; without a shelf, no model meshes are. With `farShapes`
    /// (round shapes drawn at full detail), far round shapes get their low-detail geometry.
    void Collect(const Scene* scene, ModelShelf* models = nullptr, bool farShapes = false);
    /// Adds meshes that belong to no object (the debug view's guides) to this frame's.
    void Append(const std::vector<MeshInstance>& meshes) {
        meshes_.insert(meshes_.end(), meshes.begin(), meshes.end());
    }

    const std::vector<MeshInstance>& meshes() const { return meshes_; }
    const std::vector<CameraInstance>& cameras() const { return cameras_; }
    const SceneBounds& bounds() const { return bounds_; }

  private:
    void Visit(const ObjectNode* node, const glm::mat4& parent, bool parentMoving);

    void Add(const MeshInstance& m);

    ModelShelf* models_ = nullptr;
    bool farShapes_ = false;
    std::vector<MeshInstance> meshes_;
    std::vector<CameraInstance> cameras_;
    SceneBounds bounds_;
};

}  // namespace cd
