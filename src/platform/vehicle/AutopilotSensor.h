// The autopilot's eyes: rays along the path ahead of the car, at bumper height along both sides of
// the car's width, that stop at the first solid object (a car, a barrier, a wall); triggers and the
// car itself are looked through.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/vehicle/Autopilot.h"

namespace cd {

struct SensorReach {
    float from;    ///< metres along the path where the car's leading end is
    float range;   ///< metres ahead it looks
    float height;  ///< world height of the rays
};

/// Metres of free path from `reach.from` to the first solid object; infinity when none lies within
/// `reach.range` (or before the path's end).
float ClearAhead(const btCollisionWorld& world, const btCollisionObject* self, const Autopilot& pilot,
                 const SensorReach& reach);

}  // namespace cd
