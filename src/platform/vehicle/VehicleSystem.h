// The vehicle package's part of the physics phase and its face to the automation runner: each frame,
// before the world steps, it hands the driver's input to the player's car (parking every other car),
// and gives each follow camera its priority for the frame. The driver is the devices (the keyboard's
// ramped at the player's car's rates, KeyboardRamp.h), a script's `input`, or the autopilot on the
// level's path.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Backends.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/KeyboardRamp.h"

namespace cd {

class VehicleController;

class VehicleSystem : public VehicleBackend, public PhysicsStepHook {
  public:
    VehicleSystem();
    ~VehicleSystem() override;
    VehicleSystem(const VehicleSystem&) = delete;
    VehicleSystem& operator=(const VehicleSystem&) = delete;

    /// From the first call on, the script's input replaces the devices' for the rest of the run; it
    /// takes the car back from the autopilot.
    void SetDriverInput(float throttle, float steer, float brake, float handbrake) override;
    bool SpeedReading(const Scene& scene, float* kmh) const override;
    bool StartAutopilot(Scene& scene, std::string* error) override;
    bool AutopilotDriving() const override { return autopilot_ != nullptr; }
    void BeforeStep(Scene& scene, float scaledDeltaTime) override;

  private:
    struct AutopilotRun;
    DriverInput AutopilotInput(const Scene& scene, const VehicleController* player, float seconds);
    void EndAutopilot();

    std::optional<DriverInput> scripted_;
    KeyboardRamp keyboard_;
    const VehicleController* rampedCar_ = nullptr;  ///< the car the keyboard's ramps belong to
    std::unique_ptr<AutopilotRun> autopilot_;
};

}  // namespace cd
