// Guide drawing: level-design aids (routes, waypoints) that components draw over the 3D view when the
// debug view is on (F3 in the window, or --guides). Nothing of it is part of the game's own picture,
// and no game logic may depend on it.
#pragma once

#include "core/Math.h"

namespace cd {

class GuideDrawing {
  public:
    virtual ~GuideDrawing() = default;
    /// The colour of the lines and spheres drawn after it.
    virtual void SetColor(Vec4 color) = 0;
    virtual void Line(Vec3 from, Vec3 to) = 0;
    virtual void SolidSphere(Vec3 centre, float radius) = 0;
};

}  // namespace cd
