// The autopilot's look round for moving cars (the city's traffic moves kinematic bodies): from how
// far each moved since the last frame it reckons where it will be in the next seconds, and where the
// car following its path at its pace would meet one, it tells how far the car may go before that
// point, so that it waits for the other to pass, as a careful driver gives way at a junction.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <utility>
#include <vector>

#include "platform/vehicle/Autopilot.h"

namespace cd {

class TrafficWatch {
  public:
    TrafficWatch();

    /// Metres along the path from the car's centre that it may drive before it could meet a moving
    /// body; infinity when it meets none within the horizon. `seconds`: the frame's scaled time.
    float Room(const btCollisionWorld& world, const btCollisionObject* self, const Autopilot& pilot,
               const AutopilotState& car, float seconds);

  private:
    std::vector<std::pair<const btCollisionObject*, btVector3>> seen_, before_;
};

}  // namespace cd
