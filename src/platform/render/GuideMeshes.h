// The debug view's guides: every enabled component on an active object that draws guides (routes and
// their waypoints) is asked to, and its lines and spheres become meshes drawn with the scene's own,
// so that buildings hide the routes behind them. Lines are thin boxes along the segment.
#pragma once

#include <vector>

#include "core/Guides.h"
#include "engine/Scene.h"
#include "platform/render/SceneGather.h"

namespace cd {

class GuideMeshes : public GuideDrawing {
  public:
    static constexpr float kLineWidth = 0.25f;  ///< metres

    /// Replaces the guides with those the scene's components draw now.
    void Collect(const Scene& scene);
    const std::vector<MeshInstance>& meshes() const { return meshes_; }

    void SetColor(Vec4 color) override { color_ = color; }
    void Line(Vec3 from, Vec3 to) override;
    void SolidSphere(Vec3 centre, float radius) override;

  private:
    std::vector<MeshInstance> meshes_;
    Vec4 color_{0.0f};
};

}  // namespace cd
