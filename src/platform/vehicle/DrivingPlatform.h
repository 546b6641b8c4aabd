// Bullet physics and the vehicle package put together as every run of the game uses them: the
// vehicle package gives the player's car its input just before each physics step.
#pragma once

#include "engine/Runtime.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/vehicle/VehicleSystem.h"

namespace cd {

struct DrivingPlatform {
    BulletPhysics physics;
    VehicleSystem vehicles;

    DrivingPlatform() { physics.SetStepHook(&vehicles); }
    DrivingPlatform(const DrivingPlatform&) = delete;
    DrivingPlatform& operator=(const DrivingPlatform&) = delete;

    void AttachTo(Runtime& runtime) {
        runtime.physics = &physics;
        runtime.vehicle = &vehicles;
    }
};

}  // namespace cd
