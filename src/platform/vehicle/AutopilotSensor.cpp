#include "platform/vehicle/AutopilotSensor.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace cd {

namespace {

constexpr float kStep = 3.0f;  ///< m between the points the rays run between

/// The rays beside the path: along the car's sides anything solid stops it; a little further out
/// only what moves (a car about to turn into the lane), and only close ahead.
struct Lane {
    float offset;  ///< m to the right of the path
    bool movingOnly;
    float reach;  ///< m ahead it looks at most
};
constexpr Lane kLanes[] = {
    {-0.8f, false, std::numeric_limits<float>::infinity()},
    {0.8f, false, std::numeric_limits<float>::infinity()},
    {-2.6f, true, 15.0f},
    {2.6f, true, 15.0f},
};

struct SolidRay : btCollisionWorld::ClosestRayResultCallback {
    SolidRay(const btVector3& from, const btVector3& to, const btCollisionObject* self, bool movingOnly)
        : ClosestRayResultCallback(from, to), self_(self), movingOnly_(movingOnly) {
        m_collisionFilterGroup = 1 << 1;  // seen as a moving body sees the world
        m_collisionFilterMask = -1;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self_ || !object->hasContactResponse()) return false;
        if (movingOnly_ && object->isStaticObject()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }

  private:
    const btCollisionObject* self_;
    bool movingOnly_;
};

}  // namespace

float ClearAhead(const btCollisionWorld& world, const btCollisionObject* self, const Autopilot& pilot,
                 const SensorReach& reach) {
    const float end = std::min(reach.from + reach.range, pilot.length());
    for (float s = reach.from; s < end; s += kStep) {
        const float next = std::min(s + kStep, end);
        const glm::vec2 a = pilot.PointAt(s), b = pilot.PointAt(next);
        const glm::vec2 along = b - a;
        const float span = glm::length(along);
        if (span <= 0.0f) continue;
        const glm::vec2 right = glm::vec2(along.y, -along.x) / span;
        float hit = 1.0f;
        for (const Lane& lane : kLanes) {
            if (s - reach.from >= lane.reach) continue;
            const glm::vec2 from2 = a + right * lane.offset, to2 = b + right * lane.offset;
            const btVector3 from(from2.x, reach.height, from2.y), to(to2.x, reach.height, to2.y);
            SolidRay ray(from, to, self, lane.movingOnly);
            world.rayTest(from, to, ray);
            if (ray.hasHit()) hit = std::min(hit, static_cast<float>(ray.m_closestHitFraction));
        }
        if (hit < 1.0f) return s - reach.from + hit * (next - s);
    }
    return std::numeric_limits<float>::infinity();
}

}  // namespace cd
