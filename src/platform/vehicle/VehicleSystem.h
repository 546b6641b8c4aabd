// The vehicle package's part of the physics phase and its face to the automation runner: each frame,
// before the world steps, it hands the driver's input to the player's car (parking every other car;
// the keyboard's ramped at the player's car's rates, KeyboardRamp.h),
// and gives each follow camera its priority for the frame.
#pragma once

#include <optional>

#include "engine/Backends.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/KeyboardRamp.h"

namespace cd {

class VehicleController;

class VehicleSystem : public VehicleBackend, public PhysicsStepHook {
  public:
    /// From the first call on, the script's input replaces the devices' for the rest of the run.
    void SetDriverInput(float throttle, float steer, float brake, float handbrake) override;
    bool SpeedReading(const Scene& scene, float* kmh) const override;
    void BeforeStep(Scene& scene, float scaledDeltaTime) override;

  private:
    std::optional<DriverInput> scripted_;
    KeyboardRamp keyboard_;
    const VehicleController* rampedCar_ = nullptr;  ///< the car the keyboard's ramps belong to
};

}  // namespace cd
