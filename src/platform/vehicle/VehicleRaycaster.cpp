#include "platform/vehicle/VehicleRaycaster.h"

namespace cd {

namespace {

struct GroundCallback : btCollisionWorld::ClosestRayResultCallback {
    GroundCallback(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
        : ClosestRayResultCallback(from, to), chassis(chassis) {}
    const btCollisionObject& chassis;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != &chassis && object->hasContactResponse();
    }
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    GroundCallback ray(from, to, chassis_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    // The wheel pushes against what it stands on; static colliders are plain collision objects, and
    // stand in as Bullet's fixed body, which nothing moves.
    if (btRigidBody* body = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject))) return body;
    return &btTypedConstraint::getFixedBody();
}

}  // namespace cd
