#include "platform/vehicle/Autopilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace cd {
namespace {

constexpr float kPi = 3.14159265f;

constexpr float kStraight = 120.0f;

/// A straight run north, a right-angle bend of radius 10 to the east, a straight run east.
std::vector<glm::vec2> RightBend() {
    std::vector<glm::vec2> points = {{0.0f, 0.0f}, {0.0f, kStraight}};
    for (int k = 1; k <= 12; ++k) {
        const float a = kPi - kPi / 2.0f * static_cast<float>(k) / 12.0f;
        points.emplace_back(10.0f + 10.0f * std::cos(a), kStraight + 10.0f * std::sin(a));
    }
    points.emplace_back(60.0f, kStraight + 10.0f);
    return points;
}

/// The car as a kinematic bicycle that reaches the speed and steering asked of it at a car's pace:
/// enough to see that the autopilot keeps to its path and stops where it ends.
struct BicycleCar {
    AutopilotCar handling;
    AutopilotState state;

    void Step(const DriverInput& input, float dt) {
        const float accel = input.brake > 0.0f ? -8.0f * input.brake * (state.speed > 0 ? 1.0f : -1.0f)
                                               : 4.0f * input.throttle;
        const float before = state.speed;
        state.speed += accel * dt;
        if (input.brake > 0.0f && before * state.speed < 0.0f) state.speed = 0.0f;
        const float falloff = state.speed / 15.0f;
        const float lock =
            handling.steeringAngleAtSpeed +
            (handling.steeringAngle - handling.steeringAngleAtSpeed) / (1.0f + falloff * falloff);
        const float turn = state.speed * std::tan(input.steer * lock) / handling.wheelbase * dt;
        const float c = std::cos(turn), s = std::sin(turn);
        // Turning right (steer > 0 going forward) turns the heading clockwise seen from above.
        state.forward = glm::normalize(
            glm::vec2(c * state.forward.x + s * state.forward.y, -s * state.forward.x + c * state.forward.y));
        state.position += state.forward * state.speed * dt;
    }
};

float DistanceToPath(const std::vector<glm::vec2>& points, glm::vec2 p) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec2 a = points[i], ab = points[i + 1] - a;
        const float f = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        best = std::min(best, glm::distance(p, a + f * ab));
    }
    return best;
}

TEST(Autopilot, PlansCruiseOnStraightsSlowerInBendsAndAStopAtTheEnd) {
    const Autopilot pilot(RightBend(), 20.0f, false, AutopilotCar{});
    EXPECT_FLOAT_EQ(pilot.PlannedSpeed(0.0f), 20.0f);
    // In the bend of radius 10: about the speed its sideways grip allows.
    const float bend = std::sqrt(Autopilot::kLateralGrip * 10.0f);
    EXPECT_NEAR(pilot.PlannedSpeed(kStraight + 10.0f * kPi / 4.0f), bend, 0.15f * bend);
    // Before the bend, braking room: never more than it can shed by the bend's start.
    EXPECT_LE(pilot.PlannedSpeed(kStraight - 10.0f),
              std::sqrt(bend * bend + 2.0f * Autopilot::kBraking * 10.0f) + 0.5f);
    EXPECT_FLOAT_EQ(pilot.PlannedSpeed(pilot.length()), 0.0f);
    EXPECT_NEAR(pilot.PlannedSpeed(pilot.length() - 6.0f), std::sqrt(2.0f * Autopilot::kBraking * 6.0f),
                0.01f);
}

TEST(Autopilot, FollowsTheBendForwardsAndBackwardsAndStopsAtTheEnd) {
    struct Case {
        bool reverse;
        float cruise;
        float worst;  ///< m off the path at most
    };
    for (const Case& c : {Case{false, 14.0f, 1.2f}, Case{true, 2.5f, 0.5f}}) {
        SCOPED_TRACE(c.reverse ? "backwards" : "forwards");
        const std::vector<glm::vec2> path = RightBend();
        Autopilot pilot(path, c.cruise, c.reverse, AutopilotCar{});
        BicycleCar car;
        car.state.forward = c.reverse ? glm::vec2(0.0f, -1.0f) : glm::vec2(0.0f, 1.0f);
        float worst = 0.0f;
        int frames = 0;
        for (; frames < 60 * 120 && !(pilot.reachedEnd() && car.state.speed == 0.0f); ++frames) {
            car.Step(pilot.Drive(car.state, std::numeric_limits<float>::infinity()), 1.0f / 60.0f);
            worst = std::max(worst, DistanceToPath(path, car.state.position));
        }
        EXPECT_LT(worst, c.worst);
        EXPECT_TRUE(pilot.reachedEnd());
        EXPECT_LT(glm::distance(car.state.position, path.back()), 1.5f);
        EXPECT_EQ(car.state.speed, 0.0f);
    }
}

TEST(Autopilot, BrakesForAnObstacleAndHoldsShortOfIt) {
    Autopilot pilot({{0.0f, 0.0f}, {0.0f, 200.0f}}, 14.0f, false, AutopilotCar{});
    AutopilotState car;
    car.speed = 12.0f;
    const DriverInput far = pilot.Drive(car, 100.0f);
    EXPECT_GT(far.throttle, 0.0f);
    EXPECT_EQ(far.brake, 0.0f);
    const DriverInput near = pilot.Drive(car, 10.0f);
    EXPECT_EQ(near.throttle, 0.0f);
    EXPECT_GT(near.brake, 0.5f);
    car.speed = 0.0f;
    const DriverInput held = pilot.Drive(car, Autopilot::kGap);
    EXPECT_EQ(held.throttle, 0.0f);
    EXPECT_EQ(held.brake, 1.0f);
}

}  // namespace
}  // namespace cd
