/*
 * Keeps the PhysicsWorld of the scene loaded last and passes calls on to it only when they concern
 * that scene.
 */
#include "platform/physics/BulletPhysics.h"

#include "engine/Runtime.h"

namespace cd {

void BulletPhysics::SceneLoaded(Scene& scene) {
    world_ = std::make_unique<PhysicsWorld>(scene);
    scene_ = &scene;
}

void BulletPhysics::SceneUnloading(Scene& scene) {
    // Another scene's unloading must not take down the current world.
    if (&scene != scene_) return;
    world_.reset();
    scene_ = nullptr;
}

void BulletPhysics::Step(Scene& scene, float scaledDeltaTime) {
    if (&scene != scene_) return;
    // The hook runs once per call, before the world splits the time into sub-steps.
    if (hook_) hook_->BeforeStep(scene, scaledDeltaTime);
    world_->Step(scaledDeltaTime);
}

void BulletPhysics::KinematicChanged(ObjectNode& node) {
    // Between scenes `scene_` is null and would match a node without a scene, so the world is
    // tested too.
    if (world_ && node.scene == scene_) world_->KinematicChanged(node);
}

void BulletPhysics::ObjectMoved(ObjectNode& node) {
    if (world_ && node.scene == scene_) world_->ObjectMoved(node);
}

ObjectNode* BulletPhysics::Pick(const Scene& scene, glm::vec3 origin, glm::vec3 direction,
                                float maxDistance) {
    if (&scene != scene_) return nullptr;
    return world_->Pick(origin, direction, maxDistance);
}

PhysicsWorld* CurrentPhysicsWorld() {
    if (!Runtime::HasCurrent()) return nullptr;
    // The cast gives null for a different backend or none.
    auto* bullet = dynamic_cast<BulletPhysics*>(Runtime::Current().physics);
    return bullet ? bullet->world() : nullptr;
}

}  // namespace cd
