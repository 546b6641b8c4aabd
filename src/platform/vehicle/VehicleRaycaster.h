// The rays a car's wheels cast for the ground: they pass through triggers and the car itself, and
// land on static colliders as on any rigid body.
#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <btBulletDynamicsCommon.h>

namespace cd {

class VehicleRaycaster : public btVehicleRaycaster {
  public:
    VehicleRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

  private:
    btDynamicsWorld& world_;
    const btCollisionObject& chassis_;
};

}  // namespace cd
