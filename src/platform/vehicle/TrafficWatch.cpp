#include "platform/vehicle/TrafficWatch.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace cd {

namespace {

constexpr float kWatchRadius = 45.0f;  ///< m round the car it looks
constexpr float kHorizon = 3.0f;       ///< s ahead it reckons
constexpr float kTimeStep = 0.2f;      ///< s between the moments it compares
constexpr float kMeeting = 4.0f;       ///< m between two centres that counts as meeting
constexpr float kOwnPace = 5.0f;  ///< m/s it reckons with at least, so that a waiting car looks ahead too
constexpr float kMargin = 5.0f;   ///< m it keeps before a meeting point
constexpr size_t kMostWatched = 64;

}  // namespace

TrafficWatch::TrafficWatch() {
    seen_.reserve(kMostWatched);
    before_.reserve(kMostWatched);
}

float TrafficWatch::Room(const btCollisionWorld& world, const btCollisionObject* self, const Autopilot& pilot,
                         const AutopilotState& car, float seconds) {
    std::swap(seen_, before_);
    seen_.clear();
    const float pace = std::max(std::fabs(car.speed), kOwnPace);
    const glm::vec2 motion = pilot.reverse() ? -car.forward : car.forward;
    float room = std::numeric_limits<float>::infinity();
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* other = objects[i];
        if (other == self || !other->isKinematicObject() || !other->hasContactResponse()) continue;
        const btVector3& at = other->getWorldTransform().getOrigin();
        const glm::vec2 position(at.x(), at.z());
        if (glm::distance(position, car.position) > kWatchRadius || seen_.size() == kMostWatched) continue;
        seen_.emplace_back(other, at);
        const auto last =
            std::find_if(before_.begin(), before_.end(), [other](const auto& p) { return p.first == other; });
        if (last == before_.end() || seconds <= 0.0f) continue;
        const btVector3 moved = (at - last->second) / seconds;
        const glm::vec2 velocity(moved.x(), moved.z());
        // What is behind the car is its own affair.
        if (glm::dot(position - car.position, motion) < 0.0f) continue;
        for (float t = kTimeStep; t <= kHorizon; t += kTimeStep) {
            const float ahead = pace * t;
            if (glm::distance(position + velocity * t, pilot.PointAt(pilot.progress() + ahead)) < kMeeting) {
                room = std::min(room, std::max(0.0f, ahead - kMargin));
                break;
            }
        }
    }
    return room;
}

}  // namespace cd
