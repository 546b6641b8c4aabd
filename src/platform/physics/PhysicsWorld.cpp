#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "engine/Scene.h"
#include "engine/TransformMath.h"
#include "platform/physics/BulletMath.h"

namespace cd {

namespace {

// Collision groups: which kinds of object meet. Static objects never move and meet nothing that code
// alone moves; kinematic bodies meet each other (no push, but a collision begins: traffic that runs
// into a stopped car stops too); triggers meet whatever moves, and a trigger that moves meets all.
enum Group : int {
    kStatic = 1 << 0,
    kDynamic = 1 << 1,
    kKinematic = 1 << 2,
    kStaticTrigger = 1 << 3,
    kMovingTrigger = 1 << 4,
    kEverything = (1 << 5) - 1,
};

int MaskOf(int group) {
    switch (group) {
        case kStatic:
            return kDynamic | kMovingTrigger;
        case kKinematic:
            return kDynamic | kKinematic | kStaticTrigger | kMovingTrigger;
        case kStaticTrigger:
            return kDynamic | kKinematic | kMovingTrigger;
        default:
            return kEverything;
    }
}

/// Contact points closer than this count as touching; Bullet keeps points a little longer (its
/// breaking threshold), which keeps a resting contact from flickering.
constexpr btScalar kTouching = 0.01f;
/// A body moving farther than this in one sub-step sweeps its shapes for triggers it may skip over.
constexpr btScalar kSweepDistance = 0.1f;

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

/// Where a collider stands in the world: its object's pose moved by the collider's centre, and the
/// object's world scale (the length of each axis of its world matrix).
Pose ColliderPose(const ObjectNode& node) {
    const glm::mat4 m = WorldMatrix(&node);
    const Vec3 center = node.collider ? node.collider->center : Vec3(0.0f);
    return {Vec3(m * glm::vec4(center, 1.0f)), WorldRotation(&node),
            Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])))};
}

btTransform ObjectPose(const ObjectNode& node) {
    return ToBt(WorldPosition(&node), WorldRotation(&node));
}

void ComeToRest(btRigidBody& body, const btTransform& pose) {
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
}

/// The nearest solid object on a ray, looking through triggers and the objects out of play.
struct PickCallback : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    int childIndex = -1;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

/// Every trigger a moving shape passes through.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
    std::vector<const btCollisionObject*>* hits = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return !object->hasContactResponse() && ConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        hits->push_back(result.m_hitCollisionObject);
        return m_closestHitFraction;
    }
};

}  // namespace

struct PhysicsWorld::Record {
    enum Kind { Static, Body, Follower };
    Kind kind = Static;
    ObjectNode* node = nullptr;   ///< the object whose activity decides whether this is in the world
    Record* owner = nullptr;      ///< followers: the body they ride on
    std::vector<Record*> riders;  ///< bodies: the followers that ride on them
    btTransform offset;           ///< followers: the pose in the owner's frame
    std::unique_ptr<btCollisionObject> object;
    std::vector<uint32_t> colliders;      ///< bodies: one per compound child; others: their one collider
    std::vector<btTransform> childPoses;  ///< bodies: the compound's child poses, for sweeps
    /// Bodies: where Bullet's body stands in the object's frame (not the identity only for a body
    /// made of one collider away from its object's origin; see MakeBody).
    btTransform bodyInObject = btTransform::getIdentity();
    bool trigger = false;
    BodyAction* action = nullptr;
    bool inWorld = false;
    int group = kStatic;
    btTransform before;                ///< the pose at the start of the current sub-step
    std::vector<ObjectNode*> pending;  ///< bodies, while the world is built: the colliders of the subtree

    btRigidBody* body() const { return kind == Body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      // In the order the members are declared: each part is made from those before it.
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<PairDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<StillWorldDynamics>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                  configuration_.get())) {
    // A moving object's bounds in the broadphase reach this share of its half size ahead of it, so
    // that they are re-filed (a search of the broadphase's trees) only every few sub-steps instead of
    // every one: hundreds of walkers and traffic cars move all the time.
    static_cast<btDbvtBroadphase*>(broadphase_.get())->m_prediction = 1.0f;
    world_->setGravity(btVector3(0, -9.81f, 0));

    for (ObjectNode* root : scene.roots())
        Build(root, nullptr);
    // Index loop: making a body adds the records of the triggers it carries.
    for (size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->kind == Record::Body) MakeBody(*records_[i]);
    }
    for (auto& r : records_) {
        if (r->kind != Record::Static) moving_.push_back(r.get());
    }
    world_->Reserve(moving_.size());
    // Every collider touching two others at once is more than a city ever sees; with that room the
    // contact lists never grow in play.
    const size_t pairs = std::max<size_t>(1024, 2 * colliders_.size());
    pairs_.Reserve(pairs);
    began_.reserve(pairs);
    ended_.reserve(pairs);
    sweepHits_.reserve(256);
    syncedActivity_ = scene.activityVersion() - 1;
    SyncMembership();
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& r : records_) {
        if (r->inWorld) RemoveFromWorld(*r);
    }
}

// ---- Building ---------------------------------------------------------------------------------------

PhysicsWorld::Record* PhysicsWorld::NewRecord(int kind, ObjectNode* node) {
    records_.push_back(std::make_unique<Record>());
    Record* r = records_.back().get();
    r->kind = static_cast<Record::Kind>(kind);
    r->node = node;
    return r;
}

uint32_t PhysicsWorld::NewCollider(ObjectNode* node, Record* record) {
    colliders_.push_back({node, record, node->collider->trigger});
    return static_cast<uint32_t>(colliders_.size() - 1);
}

void PhysicsWorld::Build(ObjectNode* node, Record* body) {
    if (node->body) {
        body = NewRecord(Record::Body, node);
        byNode_[node] = body;
    }
    if (node->collider) {
        const char* problem = nullptr;
        if (!body) {
            const Pose pose = ColliderPose(*node);
            btCollisionShape* shape = MakeColliderShape(*node, pose.scale, false, shapes_, &problem);
            if (shape) {
                Record* r = NewRecord(Record::Static, node);
                byNode_[node] = r;
                r->trigger = node->collider->trigger;
                r->group = r->trigger ? kStaticTrigger : kStatic;
                r->colliders.push_back(NewCollider(node, r));
                MakeFixed(*r, shape, ToBt(pose.position, pose.rotation));
            }
        } else {
            // Which of the body's colliders are solid is settled once its whole subtree is known.
            body->pending.push_back(node);
        }
        if (problem)
            Log("physics: object \"" + Scene::PathOf(node) + "\" " + problem +
                "; it takes no part in physics");
    }
    for (ObjectNode* child : node->children)
        Build(child, body);
}

void PhysicsWorld::MakeFixed(Record& r, btCollisionShape* shape, const btTransform& pose) {
    r.object = std::make_unique<btCollisionObject>();
    r.object->setCollisionShape(shape);
    r.object->setWorldTransform(pose);
    r.object->setUserPointer(&r);
    r.object->setFriction(0.8f);
    int flags = r.kind == Record::Follower ? btCollisionObject::CF_KINEMATIC_OBJECT
                                           : btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    r.object->setCollisionFlags(flags);
    // Static objects sleep, so that the world never refreshes their bounds by itself.
    r.object->forceActivationState(r.kind == Record::Follower ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void PhysicsWorld::MakeBody(Record& r) {
    const std::vector<ObjectNode*> colliders = std::move(r.pending);
    const btTransform bodyPose = ObjectPose(*r.node);
    const btTransform toBody = bodyPose.inverse();
    bool anySolid = false;
    for (ObjectNode* n : colliders)
        anySolid |= !n->collider->trigger;
    // A body of triggers only is a moving trigger volume; otherwise its triggers ride along.
    r.trigger = !colliders.empty() && !anySolid;
    auto compound = std::make_unique<btCompoundShape>(false);
    for (ObjectNode* n : colliders) {
        const Pose pose = ColliderPose(*n);
        const btTransform inBody = toBody * ToBt(pose.position, pose.rotation);
        const char* problem = nullptr;
        if (n->collider->trigger && anySolid) {
            btCollisionShape* shape = MakeColliderShape(*n, pose.scale, false, shapes_, &problem);
            if (shape) {
                Record* f = NewRecord(Record::Follower, n);
                f->owner = &r;
                r.riders.push_back(f);
                f->offset = inBody;
                f->trigger = true;
                f->group = kMovingTrigger;
                f->colliders.push_back(NewCollider(n, f));
                MakeFixed(*f, shape, bodyPose * inBody);
            }
        } else if (btCollisionShape* shape = MakeColliderShape(*n, pose.scale, true, shapes_, &problem)) {
            compound->addChildShape(inBody, shape);
            r.childPoses.push_back(inBody);
            r.colliders.push_back(NewCollider(n, &r));
        }
        if (problem)
            Log("physics: object \"" + Scene::PathOf(n) + "\" " + problem + "; it takes no part in physics");
    }
    // A lone convex collider is used as it is: Bullet runs continuous collision (which keeps small
    // fast bodies from passing through walls) only for convex shapes, never for compounds, and a pair
    // with a compound costs more to test and allocates when it forms. A collider at the body's
    // origin always; one away from it only on a body that code moves (walkers, traffic), whose Bullet
    // body then stands where the collider does: a body that Bullet moves keeps its object's origin
    // as its centre of mass, and a car's wheels are placed in that frame.
    btCollisionShape* shape = compound.get();
    const bool convex = compound->getNumChildShapes() == 1 && compound->getChildShape(0)->isConvex();
    const bool atOrigin = convex && r.childPoses[0].getOrigin().length2() < 1e-10f &&
                          r.childPoses[0].getRotation().getAngle() < 1e-5f;
    if (atOrigin || (convex && r.node->body->kinematic)) {
        shape = compound->getChildShape(0);
        r.bodyInObject = r.childPoses[0];
        r.childPoses[0].setIdentity();
        const btTransform fromFrame = r.bodyInObject.inverse();
        for (Record* rider : r.riders)
            rider->offset = fromFrame * rider->offset;
    }
    shapes_.Keep(std::move(compound));
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape);
    info.m_friction = 0.8f;
    info.m_restitution = 0.1f;
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(&r);
    body->setWorldTransform(bodyPose * r.bodyInObject);
    r.object = std::move(body);
    ApplyBodyKind(r);
    // A follower never meets the body it rides on, nor another follower of it.
    for (Record* rider : r.riders) {
        rider->object->setIgnoreCollisionCheck(r.object.get(), true);
        for (Record* sibling : r.riders) {
            if (sibling != rider) rider->object->setIgnoreCollisionCheck(sibling->object.get(), true);
        }
    }
}

void PhysicsWorld::ApplyBodyKind(Record& r) {
    btRigidBody& body = *r.body();
    const bool kinematic = r.node->body->kinematic;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    const btScalar mass = kinematic ? 0.0f : std::max(r.node->body->mass, 0.001f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    // Dynamic bodies never sleep: a sleeping body inside a trigger would make its contacts come and
    // go. A kinematic one moves only when code moves it (which wakes it), so one that code has left
    // alone for a while (parked traffic, a prop nobody tapped) sleeps and costs its sub-steps nothing.
    if (kinematic) {
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    } else {
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
    r.group = r.trigger ? kMovingTrigger : (kinematic ? kKinematic : kDynamic);
    // Fast bodies sweep a sphere through each sub-step so that they stop at thin walls.
    btVector3 low, high;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const btScalar smallest = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
    body.setCcdMotionThreshold(kinematic ? 0.0f : smallest);
    body.setCcdSweptSphereRadius(smallest * 0.9f);
}

// ---- Membership -------------------------------------------------------------------------------------

void PhysicsWorld::PlaceAtObject(Record& r) {
    switch (r.kind) {
        case Record::Body:
            ComeToRest(*r.body(), ObjectPose(*r.node) * r.bodyInObject);
            if (r.node->body->kinematic) r.body()->activate(true);
            break;
        case Record::Follower:
            r.object->setWorldTransform(r.owner->object->getWorldTransform() * r.offset);
            break;
        case Record::Static: {
            const Pose pose = ColliderPose(*r.node);
            r.object->setWorldTransform(ToBt(pose.position, pose.rotation));
            break;
        }
    }
    if (r.inWorld) world_->updateSingleAabb(r.object.get());
    dispatcher_->Moved(*r.object);
}

void PhysicsWorld::AddToWorld(Record& r) {
    PlaceAtObject(r);
    if (btRigidBody* body = r.body()) {
        world_->addRigidBody(body, r.group, MaskOf(r.group));
        // Bullet files a kinematic body as asleep; it comes in awake and sleeps once left alone.
        if (r.node->body->kinematic) body->activate(true);
        if (r.action) world_->addAction(r.action);
    } else {
        world_->addCollisionObject(r.object.get(), r.group, MaskOf(r.group));
    }
    r.inWorld = true;
    r.before = r.object->getWorldTransform();
}

void PhysicsWorld::RemoveFromWorld(Record& r) {
    if (btRigidBody* body = r.body()) {
        if (r.action) world_->removeAction(r.action);
        world_->removeRigidBody(body);
    } else {
        world_->removeCollisionObject(r.object.get());
    }
    r.inWorld = false;
    pairs_.Forget([&](uint32_t collider) { return colliders_[collider].record == &r; });
}

void PhysicsWorld::SyncMembership() {
    if (scene_.activityVersion() == syncedActivity_) return;
    syncedActivity_ = scene_.activityVersion();
    // Records are in scene order, so a body is settled before the triggers that ride on it.
    for (auto& r : records_) {
        const bool wanted = r->node->receiving && (r->kind != Record::Follower || r->owner->inWorld);
        if (wanted == r->inWorld) continue;
        if (wanted)
            AddToWorld(*r);
        else
            RemoveFromWorld(*r);
    }
}

// ---- Stepping ---------------------------------------------------------------------------------------

void PhysicsWorld::Step(float seconds) {
    SyncMembership();
    pending_ += seconds;
    int steps = 0;
    // The tolerance absorbs the rounding of a 1/60 s frame held in a float.
    while (pending_ + 1e-9 >= kFixedStep && steps < kMaxSubSteps) {
        pending_ -= kFixedStep;
        ++steps;
        ++subSteps_;
        dispatcher_->BeginSubStep(static_cast<int>(subSteps_));
        RememberPoses();
        world_->stepSimulation(static_cast<btScalar>(kFixedStep), 0);
        WriteBack();
        FollowOwners();
        FindTouchingPairs();
        SweepFastBodies();
        Dispatch();
        SyncMembership();
    }
    if (steps == kMaxSubSteps) pending_ = std::min(pending_, kFixedStep);
}

void PhysicsWorld::RememberPoses() {
    for (Record* r : moving_) {
        if (r->inWorld) r->before = r->object->getWorldTransform();
    }
}

void PhysicsWorld::WriteBack() {
    for (Record* r : moving_) {
        if (!r->inWorld || r->kind != Record::Body || r->node->body->kinematic) continue;
        const btTransform t = r->object->getWorldTransform() * r->bodyInObject.inverse();
        SetWorldPosition(r->node, ToGlm(t.getOrigin()));
        SetWorldRotation(r->node, ToGlm(t.getRotation()));
    }
}

void PhysicsWorld::FollowOwners() {
    for (Record* r : moving_) {
        if (!r->inWorld || r->kind != Record::Follower) continue;
        r->object->setWorldTransform(r->owner->object->getWorldTransform() * r->offset);
        world_->updateSingleAabb(r->object.get());
        dispatcher_->Moved(*r->object);
    }
}

uint32_t PhysicsWorld::ColliderAt(const btCollisionObject* object, int childIndex) const {
    const auto* r = static_cast<const Record*>(object->getUserPointer());
    if (r->colliders.size() == 1 || childIndex < 0) return r->colliders.front();
    return r->colliders[std::min(static_cast<size_t>(childIndex), r->colliders.size() - 1)];
}

void PhysicsWorld::FindTouchingPairs() {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const auto* a = static_cast<const Record*>(m->getBody0()->getUserPointer());
        const auto* b = static_cast<const Record*>(m->getBody1()->getUserPointer());
        if (a->colliders.empty() || b->colliders.empty()) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& point = m->getContactPoint(p);
            if (point.getDistance() > kTouching) continue;
            pairs_.Add(ColliderAt(m->getBody0(), point.m_index0), ColliderAt(m->getBody1(), point.m_index1));
        }
    }
}

void PhysicsWorld::SweepFastBodies() {
    for (Record* r : moving_) {
        btRigidBody* body = r->body();
        if (!body || !r->inWorld || r->trigger || r->colliders.empty() || r->node->body->kinematic) continue;
        const btTransform& now = body->getWorldTransform();
        if ((now.getOrigin() - r->before.getOrigin()).length2() < kSweepDistance * kSweepDistance) continue;
        const btCollisionShape* top = body->getCollisionShape();
        const auto* compound = top->isCompound() ? static_cast<const btCompoundShape*>(top) : nullptr;
        for (int c = 0, n = compound ? compound->getNumChildShapes() : 1; c < n; ++c) {
            const btCollisionShape* shape = compound ? compound->getChildShape(c) : top;
            if (!shape->isConvex()) continue;
            TriggerSweep sweep;
            sweep.hits = &sweepHits_;
            sweep.m_collisionFilterGroup = r->group;
            sweep.m_collisionFilterMask = kStaticTrigger | kMovingTrigger;
            sweepHits_.clear();
            world_->convexSweepTest(static_cast<const btConvexShape*>(shape), r->before * r->childPoses[c],
                                    now * r->childPoses[c], sweep);
            for (const btCollisionObject* hit : sweepHits_) {
                const auto* other = static_cast<const Record*>(hit->getUserPointer());
                if (other->owner == r || other->colliders.empty()) continue;
                pairs_.Add(r->colliders[c], other->colliders.front());
            }
        }
    }
}

void PhysicsWorld::Dispatch() {
    pairs_.Compare(&began_, &ended_);
    // Each event is checked afresh: a handler may deactivate or destroy either object.
    auto live = [](const Collider& c) { return c.node->receiving; };
    for (uint64_t key : ended_) {
        const Collider& a = colliders_[ContactPairs::First(key)];
        const Collider& b = colliders_[ContactPairs::Second(key)];
        if (!a.trigger && !b.trigger) continue;
        if (live(a) && live(b)) scene_.SendTriggerExit(a.node, b.node);
        if (live(a) && live(b)) scene_.SendTriggerExit(b.node, a.node);
    }
    for (uint64_t key : began_) {
        const Collider& a = colliders_[ContactPairs::First(key)];
        const Collider& b = colliders_[ContactPairs::Second(key)];
        const bool trigger = a.trigger || b.trigger;
        if (live(a) && live(b)) {
            if (trigger)
                scene_.SendTriggerEnter(a.node, b.node);
            else
                scene_.SendCollisionBegin(a.node, b.node);
        }
        if (live(a) && live(b)) {
            if (trigger)
                scene_.SendTriggerEnter(b.node, a.node);
            else
                scene_.SendCollisionBegin(b.node, a.node);
        }
    }
}

// ---- Code moving things -------------------------------------------------------------------------------

void PhysicsWorld::ObjectMoved(ObjectNode& node) {
    // Only objects with a collider or a body have a record: the meshes of a walker's or a car's
    // subtree cost a test each, not a search.
    auto it = node.collider || node.body ? byNode_.find(&node) : byNode_.end();
    if (it != byNode_.end()) {
        Record& r = *it->second;
        PlaceAtObject(r);
        if (r.kind == Record::Body) {
            if (r.action) r.action->BodyTeleported();
            // The triggers it carries come along at once, not at the end of the next sub-step.
            for (Record* f : r.riders)
                PlaceAtObject(*f);
        }
    }
    for (ObjectNode* child : node.children)
        ObjectMoved(*child);
}

void PhysicsWorld::KinematicChanged(ObjectNode& node) {
    auto it = byNode_.find(&node);
    if (it == byNode_.end() || it->second->kind != Record::Body) return;
    Record& r = *it->second;
    const bool wasIn = r.inWorld;
    if (wasIn) RemoveFromWorld(r);
    ApplyBodyKind(r);
    if (wasIn) AddToWorld(r);
}

ObjectNode* PhysicsWorld::Pick(Vec3 origin, Vec3 direction, float maxDistance) const {
    const float length = glm::length(direction);
    if (length <= 0 || maxDistance <= 0) return nullptr;
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction / length * maxDistance);
    PickCallback pick(from, to);
    pick.m_collisionFilterGroup = kDynamic;
    pick.m_collisionFilterMask = kEverything;
    world_->rayTest(from, to, pick);
    if (!pick.hasHit()) return nullptr;
    const Collider& c = colliders_[ColliderAt(pick.m_collisionObject, pick.childIndex)];
    return c.node->receiving ? c.node : nullptr;
}

btRigidBody* PhysicsWorld::BodyOf(const ObjectNode& node) const {
    auto it = byNode_.find(&node);
    return it == byNode_.end() ? nullptr : it->second->body();
}

void PhysicsWorld::Attach(const ObjectNode& node, BodyAction* action) {
    auto it = byNode_.find(&node);
    if (it == byNode_.end() || it->second->kind != Record::Body) return;
    Record& r = *it->second;
    if (r.action && r.inWorld) world_->removeAction(r.action);
    r.action = action;
    if (r.inWorld) world_->addAction(action);
}

void PhysicsWorld::Detach(BodyAction* action) {
    for (auto& r : records_) {
        if (r->action != action) continue;
        if (r->inWorld) world_->removeAction(action);
        r->action = nullptr;
    }
}

}  // namespace cd
