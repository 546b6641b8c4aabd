// The six planes of a view volume, for culling objects by their bounding spheres before they cost a
// draw. Works for perspective and orthographic matrices alike (clip z from -w to w, as GL has it).
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace cd {

class Frustum {
  public:
    explicit Frustum(const glm::mat4& viewProjection);
    /// False only when the sphere lies wholly outside one plane; a sphere near a corner may pass.
    bool Intersects(glm::vec3 centre, float radius) const;

  private:
    std::array<glm::vec4, 6> planes_;  ///< xyz the inward normal, w the offset; normalised
};

}  // namespace cd
