// Walks its object round a closed loop of waypoints (the children of `m_blok`, in child order),
// turning smoothly toward the waypoint ahead. No physics: the step sets position and rotation, and a
// kinematic body on the object follows. Each waypoint costs one frame standing on it: the frame that
// lands on it moves, the next advances `currentNode` and only turns, the one after walks on.
// Traffic hits switch it off (TrafikCarpisma).
#pragma once

#include <cstdint>
#include <vector>

#include "core/ComponentClass.h"

namespace cd {

class PedestrianController : public Component {
  public:
    SceneObject m_blok;                      ///< the route; its direct children are the waypoints
    float speed = 5.0f;                      ///< scene units per second
    float lookingSpeed = 5.0f;               ///< share of the remaining turn covered per second
    std::vector<SceneObject> Intersections;  ///< the route, filled when the scene starts
    int32_t currentNode = 0;                 ///< index in Intersections of the waypoint walked to

    static void Describe(ClassBuilder<PedestrianController>& c) {
        c.Field("m_blok", &PedestrianController::m_blok);
        c.Field("speed", &PedestrianController::speed);
        c.Field("lookingSpeed", &PedestrianController::lookingSpeed);
        c.Field("Intersections", &PedestrianController::Intersections);
        c.Field("currentNode", &PedestrianController::currentNode);
    }

    void Start() override;
    /// After every frame step, so that it sees the frame's final positions. Allocates nothing.
    void LateUpdate() override;

  private:
    /// The rotation turned toward `direction` by this frame's share; false when there is nothing to turn.
    bool SmoothLook(Vec3 direction, Quat* rotation) const;
};

}  // namespace cd
