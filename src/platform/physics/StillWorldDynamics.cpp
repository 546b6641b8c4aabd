#include "platform/physics/StillWorldDynamics.h"

#include <algorithm>

namespace cd {

namespace {

/// Static colliders never move by themselves; kinematic bodies (which Bullet also marks static, for
/// their zero mass) and objects move.
bool CanMove(const btCollisionObject& object) {
    return !object.isStaticObject() || object.isKinematicObject();
}

}  // namespace

void StillWorldDynamics::Reserve(size_t movers) {
    movers_.reserve(movers);
    bodies_.reserve(movers);
    // As many as the collision configuration's pool holds before Bullet allocates more itself.
    manifolds_.reserve(4096);
}

void StillWorldDynamics::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    if (CanMove(*object)) movers_.push_back(object);
}

void StillWorldDynamics::removeCollisionObject(btCollisionObject* object) {
    Forget(object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void StillWorldDynamics::removeRigidBody(btRigidBody* body) {
    Forget(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void StillWorldDynamics::Forget(btCollisionObject* object) {
    auto it = std::find(movers_.begin(), movers_.end(), object);
    if (it != movers_.end()) movers_.erase(it);
}

void StillWorldDynamics::updateAabbs() {
    btBroadphaseInterface* broadphase = getBroadphase();
    for (btCollisionObject* object : movers_) {
        if (!object->isActive()) continue;
        if (!object->isKinematicObject()) {
            updateSingleAabb(object);
            continue;
        }
        // Code sets a kinematic object's bounds when it moves the object; telling the broadphase of
        // them again, unchanged, only keeps it filed among the moving ones, where the next move is a
        // cheap update rather than a move out of the tree of still objects.
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        broadphase->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, getDispatcher());
    }
}

void StillWorldDynamics::saveKinematicState(btScalar timeStep) {
    for (btCollisionObject* object : movers_) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (!body || !body->isKinematicObject() || !body->isActive()) continue;
        // Code places a kinematic body at rest wherever it moves it; one that stands where it stood
        // at the last sub-step has no velocity to work out.
        if (!(body->getWorldTransform() == body->getInterpolationWorldTransform()))
            body->saveKinematicState(timeStep);
        body->updateDeactivation(timeStep);
        if (body->wantsSleeping()) body->setActivationState(ISLAND_SLEEPING);
    }
}

void StillWorldDynamics::solveConstraints(btContactSolverInfo& solverInfo) {
    bodies_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        bodies_.push_back(m_nonStaticRigidBodies[i]);
    // As the island builder does: contacts with a trigger, or between two bodies that neither pushes,
    // are found but not solved.
    manifolds_.clear();
    btDispatcher* dispatcher = getDispatcher();
    btPersistentManifold** all = dispatcher->getInternalManifoldPointer();
    for (int i = 0, n = dispatcher->getNumManifolds(); i < n; ++i) {
        const btCollisionObject* a = all[i]->getBody0();
        const btCollisionObject* b = all[i]->getBody1();
        if ((a->isActive() || b->isActive()) && dispatcher->needsResponse(a, b)) manifolds_.push_back(all[i]);
    }
    btTypedConstraint** constraints = m_constraints.size() ? &m_constraints[0] : nullptr;
    m_constraintSolver->prepareSolve(static_cast<int>(bodies_.size()), static_cast<int>(manifolds_.size()));
    m_constraintSolver->solveGroup(bodies_.data(), static_cast<int>(bodies_.size()), manifolds_.data(),
                                   static_cast<int>(manifolds_.size()), constraints, m_constraints.size(),
                                   solverInfo, m_debugDrawer, dispatcher);
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace cd
