// One Bullet world for one loaded scene, built from its objects' colliders and bodies.
//
//  - An object with a body is a rigid body; the solid colliders of its subtree (down to the next body)
//    form its compound shape and move with it. Trigger colliders in that subtree ride along as
//    separate volumes. A body whose colliders are all triggers is itself a trigger volume.
//  - A collider with no body above it is static.
//  - Only objects active in the hierarchy take part: a deactivated object leaves the world at the next
//    sub-step boundary (and reports nothing on the way out), an activated one comes back at rest where
//    its object stands, a destroyed one is gone for good.
//  - The world steps in fixed sub-steps of 1/120 s, at most eight per frame (a longer frame runs
//    slower instead of piling up work). After each sub-step the bodies' poses are written back to
//    their objects, and contact changes become events: trigger entry and exit for pairs with a trigger
//    (to both objects, each told of the other), collision begin for solid pairs (to both). Events go to
//    the objects that carry the colliders. A fast body also sweeps its shapes through the sub-step, so
//    a trigger it crossed within one sub-step still reports the entry; continuous collision keeps it
//    from passing through thin walls.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ObjectNode.h"
#include "platform/physics/ColliderShapes.h"
#include "platform/physics/ContactPairs.h"
#include "platform/physics/PairDispatcher.h"
#include "platform/physics/StillWorldDynamics.h"

namespace cd {

class Scene;

/// Work that Bullet runs every sub-step while a body is in the world (a car's drive and suspension).
class BodyAction : public btActionInterface {
  public:
    /// Code moved the body (SetPosition): whatever the action carries from step to step starts afresh.
    virtual void BodyTeleported() {}
    void debugDraw(btIDebugDraw*) override {}
};

class PhysicsWorld {
  public:
    static constexpr double kFixedStep = 1.0 / 120.0;
    static constexpr int kMaxSubSteps = 8;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One frame of `seconds` of scaled time, with its events.
    void Step(float seconds);
    /// Code moved `node`: the bodies and static colliders of its subtree follow, bodies at rest.
    void ObjectMoved(ObjectNode& node);
    void KinematicChanged(ObjectNode& node);
    /// The object of the first solid collider on the ray, or nullptr. Triggers are looked through.
    ObjectNode* Pick(Vec3 origin, Vec3 direction, float maxDistance) const;

    /// The rigid body of an object that has a body part, or nullptr.
    btRigidBody* BodyOf(const ObjectNode& node) const;
    /// Runs `action` every sub-step while `node`'s body is in the world.
    void Attach(const ObjectNode& node, BodyAction* action);
    void Detach(BodyAction* action);
    btDiscreteDynamicsWorld& dynamics() { return *world_; }
    /// Sub-steps run since the world was built.
    long long subSteps() const { return subSteps_; }

  private:
    struct Record;
    struct Collider {
        ObjectNode* node;
        Record* record;
        bool trigger;
    };

    void Build(ObjectNode* node, Record* body);
    Record* NewRecord(int kind, ObjectNode* node);
    uint32_t NewCollider(ObjectNode* node, Record* record);
    void MakeBody(Record& r);
    void MakeFixed(Record& r, btCollisionShape* shape, const btTransform& pose);
    void ApplyBodyKind(Record& r);
    void AddToWorld(Record& r);
    void RemoveFromWorld(Record& r);
    void SyncMembership();
    void PlaceAtObject(Record& r);
    void FollowOwners();
    void WriteBack();
    void RememberPoses();
    void FindTouchingPairs();
    void SweepFastBodies();
    void Dispatch();
    uint32_t ColliderAt(const btCollisionObject* object, int childIndex) const;

    Scene& scene_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<PairDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<StillWorldDynamics> world_;
    ShapeStore shapes_;
    std::vector<std::unique_ptr<Record>> records_;
    std::vector<Record*> moving_;  ///< the bodies and the triggers riding on them: what a sub-step moves
    std::unordered_map<const ObjectNode*, Record*> byNode_;
    std::vector<Collider> colliders_;
    ContactPairs pairs_;
    std::vector<uint64_t> began_, ended_;
    std::vector<const btCollisionObject*> sweepHits_;
    uint64_t syncedActivity_ = 0;  ///< the scene's activity version when membership was last settled
    double pending_ = 0;
    long long subSteps_ = 0;
};

}  // namespace cd
