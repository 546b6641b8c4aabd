// The physics backend on Bullet: one PhysicsWorld per loaded scene.
#pragma once

#include <memory>

#include "engine/Backends.h"
#include "platform/physics/PhysicsWorld.h"

namespace cd {

/// What runs in the physics phase just before the world steps (the vehicle package's driving input).
class PhysicsStepHook {
  public:
    virtual ~PhysicsStepHook() = default;
    virtual void BeforeStep(Scene& scene, float scaledDeltaTime) = 0;
};

class BulletPhysics : public PhysicsBackend {
  public:
    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;
    void Step(Scene& scene, float scaledDeltaTime) override;
    void KinematicChanged(ObjectNode& node) override;
    void ObjectMoved(ObjectNode& node) override;
    ObjectNode* Pick(const Scene& scene, glm::vec3 origin, glm::vec3 direction, float maxDistance) override;

    void SetStepHook(PhysicsStepHook* hook) { hook_ = hook; }
    /// The world of the loaded scene, or nullptr between scenes.
    PhysicsWorld* world() const { return world_.get(); }

  private:
    std::unique_ptr<PhysicsWorld> world_;
    const Scene* scene_ = nullptr;
    PhysicsStepHook* hook_ = nullptr;
};

/// The physics world of the runtime's loaded scene when the runtime runs on Bullet, else nullptr.
PhysicsWorld* CurrentPhysicsWorld();

}  // namespace cd
