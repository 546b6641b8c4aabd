// Materials, mesh renderers, cameras, quality and frame rate of core/Render.h.
#include "core/Render.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::kEmpty;
using coreapi::rt;

const std::string& Material::name() const {
    return data_ ? data_->name : kEmpty;
}
bool MeshRenderer::IsSet() const {
    return node_ && node_->mesh;
}
// Without a mesh this yields a handle over null, whose name reads as empty text.
Material MeshRenderer::material() const {
    return Material(IsSet() ? node_->mesh->material : nullptr);
}
// Replaces the node's material pointer, not the material's contents, so other meshes with the same
// material keep their look.
void MeshRenderer::SetMaterial(Material material) const {
    if (IsSet()) node_->mesh->material = material.data();
}
bool Camera::IsSet() const {
    return node_ && node_->camera;
}
// Zero stands for "no camera" here, so check IsSet before computing with it.
float Camera::farClip() const {
    return IsSet() ? node_->camera->farClip : 0.0f;
}
void Camera::SetFarClip(float distance) const {
    if (IsSet()) node_->camera->farClip = distance;
}
int QualityLevel() {
    return rt().qualityLevel;
}
void SetQualityLevel(int level) {
    // Levels are held to 0 through 5: 7 becomes 5 and -1 becomes 0.
    rt().qualityLevel = level < 0 ? 0 : (level > 5 ? 5 : level);
}
int TargetFrameRate() {
    return rt().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    // Stored as given, with no range applied.
    rt().targetFrameRate = framesPerSecond;
}

}  // namespace cd
