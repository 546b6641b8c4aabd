// A careful driver for the player's car along a path of ground points: pure pursuit steers toward a
// point a speed-dependent distance ahead on the path, and the speed follows a plan made once from the
// path's curvature and the stop at its end (with room to brake before each bend), capped by the free
// road the car's sensor reports ahead. It only turns the car's state into driver input; the vehicle
// package feeds it the car and applies what it asks.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/vehicle/DriverInput.h"

namespace cd {

/// What the autopilot needs to know of the car it drives.
struct AutopilotCar {
    float wheelbase = 2.6f;              ///< m
    float steeringAngle = 0.6f;          ///< rad, lock when slow
    float steeringAngleAtSpeed = 0.08f;  ///< rad, lock at speed
};

/// The car in one frame, on the ground plane (x east, y north).
struct AutopilotState {
    glm::vec2 position{0.0f};       ///< the car's centre
    glm::vec2 forward{0.0f, 1.0f};  ///< unit vector the car's nose points along
    float speed = 0.0f;             ///< m/s along `forward`; below 0 when rolling backwards
};

class Autopilot {
  public:
    static constexpr float kLateralGrip = 3.0f;  ///< m/s² of sideways acceleration it allows in bends
    static constexpr float kBraking = 3.0f;      ///< m/s² it plans to brake with
    static constexpr float kGap = 3.0f;          ///< m it stops short of an obstacle

    /// `points`: the path, at least two; `cruise`: its top speed in m/s; `reverse`: the whole path
    /// is driven backwards.
    Autopilot(std::vector<glm::vec2> points, float cruise, bool reverse, const AutopilotCar& car);

    /// The input for this frame. `clearAhead`: metres of free path before the car's leading end.
    DriverInput Drive(const AutopilotState& car, float clearAhead);
    /// Full brakes, as when the level is over.
    static DriverInput Stop() { return DriverInput{0.0f, 0.0f, 1.0f, 0.0f, false}; }

    /// Metres along the path of the car's centre, as of the last Drive.
    float progress() const { return progress_; }
    float length() const { return along_.back(); }
    bool reachedEnd() const { return progress_ >= length() - kEndTolerance; }
    bool reverse() const { return reverse_; }
    /// The point `s` metres along the path (clamped to its ends).
    glm::vec2 PointAt(float s) const;
    /// The planned speed at `s` metres along the path, in m/s.
    float PlannedSpeed(float s) const;

  private:
    static constexpr float kEndTolerance = 0.5f;

    void Plan(float cruise);
    void Project(glm::vec2 position);
    float Steer(const AutopilotState& car, float speed) const;

    std::vector<glm::vec2> points_;
    std::vector<float> along_;    ///< path length at each point
    std::vector<float> planned_;  ///< speed limit at each point
    bool reverse_;
    AutopilotCar car_;
    size_t segment_ = 0;
    float progress_ = 0.0f;
};

}  // namespace cd
