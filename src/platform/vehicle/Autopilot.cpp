/*
 * Turns a polyline of ground points and the car's current state into steering, throttle and brake.
 * The constructor measures the path and plans a speed limit for each point; from then on Drive
 * does the work of a frame. It first projects the car onto the path, because the end check, the
 * planned speed and the steering target are all read at the progress_ that Project updates. Where
 * the car was last found is kept in segment_, so each search starts near the previous one.
 */
#include "platform/vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace cd {

namespace {

/// Speed at which the car's steering lock has come half way down to its lock at speed (the vehicle
/// body's own figure).
constexpr float kSteeringHalfSpeed = 15.0f;
/// Segments behind and ahead of the last one that the car is looked for on, so that a path that
/// crosses itself is followed in order.
constexpr size_t kSearchBack = 1;
constexpr size_t kSearchAhead = 8;

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.y * b.x - a.x * b.y;  // > 0 when b lies clockwise of a (to the right, seen from above)
}

}  // namespace

Autopilot::Autopilot(std::vector<glm::vec2> points, float cruise, bool reverse, const AutopilotCar& car)
    : points_(std::move(points)), reverse_(reverse), car_(car) {
    along_.assign(points_.size(), 0.0f);
    for (size_t i = 1; i < points_.size(); ++i)
        along_[i] = along_[i - 1] + glm::distance(points_[i - 1], points_[i]);
    // Plan takes its braking distances from along_, so the lengths must be complete by now.
    Plan(cruise);
}

void Autopilot::Plan(float cruise) {
    const size_t n = points_.size();
    planned_.assign(n, cruise);
    for (size_t i = 1; i + 1 < n; ++i) {
        const glm::vec2 in = points_[i] - points_[i - 1], out = points_[i + 1] - points_[i];
        const float lengths = glm::length(in) + glm::length(out);
        // A repeated point gives a segment without direction, so no angle can be measured and the
        // point keeps the cruise speed.
        if (lengths <= 0.0f || glm::length(in) <= 0.0f || glm::length(out) <= 0.0f) continue;
        // Rounding can push the cosine just past 1, where acos would return NaN; the clamp
        // prevents that.
        const float turn =
            std::acos(std::clamp(glm::dot(in, out) / (glm::length(in) * glm::length(out)), -1.0f, 1.0f));
        // The turn is spread over half of both neighbouring segments. A right-angle bend between
        // two 10 m segments gives 1.571 / 10 = 0.157 per metre, so a limit of sqrt(3 / 0.157),
        // about 4.4 m/s.
        const float curvature = turn / (0.5f * lengths);
        if (curvature > 0.0f) planned_[i] = std::min(cruise, std::sqrt(kLateralGrip / curvature));
    }
    planned_[n - 1] = 0.0f;
    // Runs from the end to the start, so that each limit already accounts for everything after it.
    // A point 6 m before the final stop gets at most sqrt(0 + 2 * 3 * 6) = 6 m/s.
    for (size_t i = n - 1; i-- > 0;) {
        const float ds = along_[i + 1] - along_[i];
        planned_[i] =
            std::min(planned_[i], std::sqrt(planned_[i + 1] * planned_[i + 1] + 2.0f * kBraking * ds));
    }
}

glm::vec2 Autopilot::PointAt(float s) const {
    if (s <= 0.0f) return points_.front();
    if (s >= length()) return points_.back();
    // upper_bound finds the first point beyond s, so the one before it starts the segment. The
    // early returns above keep i + 1 inside the array.
    const size_t i =
        static_cast<size_t>(std::upper_bound(along_.begin(), along_.end(), s) - along_.begin()) - 1;
    const float span = along_[i + 1] - along_[i];
    const float f = span > 0.0f ? (s - along_[i]) / span : 0.0f;
    return points_[i] + f * (points_[i + 1] - points_[i]);
}

float Autopilot::PlannedSpeed(float s) const {
    if (s >= length()) return 0.0f;
    s = std::max(s, 0.0f);
    const size_t i =
        static_cast<size_t>(std::upper_bound(along_.begin(), along_.end(), s) - along_.begin()) - 1;
    const float toNext = along_[i + 1] - s;
    // Between points the limit follows the braking curve toward the next point, not a straight
    // blend of the two limits.
    return std::min(planned_[i], std::sqrt(planned_[i + 1] * planned_[i + 1] + 2.0f * kBraking * toNext));
}

void Autopilot::Project(glm::vec2 position) {
    // Both bounds are fixed before the loop, which changes segment_ as it finds closer segments.
    const size_t first = segment_ > kSearchBack ? segment_ - kSearchBack : 0;
    const size_t last = std::min(points_.size() - 2, segment_ + kSearchAhead);
    float best = -1.0f;
    for (size_t i = first; i <= last; ++i) {
        const glm::vec2 a = points_[i], ab = points_[i + 1] - a;
        const float span2 = glm::dot(ab, ab);
        // The clamp keeps the nearest spot on the segment itself; a zero-length segment counts as
        // its start point.
        const float f = span2 > 0.0f ? std::clamp(glm::dot(position - a, ab) / span2, 0.0f, 1.0f) : 0.0f;
        const float d = glm::distance(position, a + f * ab);
        if (best < 0.0f || d < best) {
            best = d;
            segment_ = i;
            progress_ = along_[i] + f * std::sqrt(span2);
        }
    }
}

float Autopilot::Steer(const AutopilotState& car, float speed) const {
    const glm::vec2 motion = reverse_ ? -car.forward : car.forward;
    const glm::vec2 rearAxle = car.position - car.forward * (0.5f * car_.wheelbase);
    // 12 m at 20 m/s, and never under 4 m: a nearer target would make the steering twitchy.
    const float lookahead = std::clamp(3.0f + 0.45f * speed, 4.0f, 24.0f);
    const glm::vec2 toTarget = PointAt(progress_ + lookahead) - rearAxle;
    const float distance = glm::length(toTarget);
    if (distance < 0.1f) return 0.0f;
    // Both vectors have unit length, so this is the sine of the angle between them, positive to
    // the right like DriverInput's steer.
    const float sinAlpha = Cross(motion, toTarget / distance);
    // Pure pursuit: the arc through the rear axle and the target; backwards, the wheels turn the
    // other way for the same arc.
    const float curvature = 2.0f * sinAlpha / distance;
    const float wheelAngle = std::atan(car_.wheelbase * curvature) * (reverse_ ? -1.0f : 1.0f);
    const float falloff = car.speed / kSteeringHalfSpeed;
    // Steering input is a share of the lock available at this speed. With the default car at 15
    // m/s the lock is 0.08 + 0.52 / 2 = 0.34 rad, so a wanted 0.17 rad becomes 0.5.
    const float lock = car_.steeringAngleAtSpeed +
                       (car_.steeringAngle - car_.steeringAngleAtSpeed) / (1.0f + falloff * falloff);
    return std::clamp(wheelAngle / lock, -1.0f, 1.0f);
}

DriverInput Autopilot::Drive(const AutopilotState& car, float clearAhead) {
    Project(car.position);
    const float speed = reverse_ ? -car.speed : car.speed;  // along the way it drives
    if (reachedEnd()) return Stop();
    const float room = std::max(0.0f, clearAhead - kGap);
    // An obstacle 27 m ahead leaves 24 m of room and allows sqrt(2 * 3 * 24) = 12 m/s. Infinite
    // clearance leaves the plan alone to decide.
    const float target = std::min(PlannedSpeed(progress_), std::sqrt(2.0f * kBraking * room));
    DriverInput input;
    input.steer = Steer(car, std::fabs(speed));
    const float error = target - speed;
    // Near standstill the brake goes fully on, since a proportional one would fade out before the
    // car is held.
    if (target < 0.3f) {
        input.brake = 1.0f;
    } else if (error > 0.0f) {
        // Full throttle from 2.5 m/s too slow. Between 0 and 0.5 m/s too fast neither pedal is
        // used, which keeps the car from switching back and forth between them.
        input.throttle = std::clamp(0.4f * error, 0.0f, 1.0f) * (reverse_ ? -1.0f : 1.0f);
    } else if (error < -0.5f) {
        input.brake = std::clamp(-0.3f * error, 0.0f, 1.0f);
    }
    return input;
}

}  // namespace cd
