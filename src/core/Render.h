// What the game sets of rendering: materials of mesh renderers, cameras' far clipping distance, and
// the global quality level and target frame rate (both outlive scenes).
#pragma once

#include <string>

#include "core/Math.h"

namespace cd {

struct ObjectNode;
struct MaterialData;

/// A material declared in the scene's material table.
class Material {
  public:
    Material() = default;
    explicit Material(const MaterialData* data) : data_(data) {}
    bool IsSet() const { return data_ != nullptr; }
    const std::string& name() const;
    const MaterialData* data() const { return data_; }
    bool operator==(const Material&) const = default;

  private:
    const MaterialData* data_ = nullptr;
};

/// The mesh renderer of a scene object. Inert on an object without a mesh.
class MeshRenderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(ObjectNode* node) : node_(node) {}
    bool IsSet() const;
    Material material() const;
    void SetMaterial(Material material) const;

  private:
    ObjectNode* node_ = nullptr;
};

/// The camera of a scene object. Inert on an object without one.
class Camera {
  public:
    Camera() = default;
    explicit Camera(ObjectNode* node) : node_(node) {}
    bool IsSet() const;
    float farClip() const;
    void SetFarClip(float distance) const;

  private:
    ObjectNode* node_ = nullptr;
};

/// Rendering quality level 0 (lowest) to 5 (highest).
int QualityLevel();
void SetQualityLevel(int level);

/// Frames per second the main loop aims at; 0 or less means uncapped.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace cd
