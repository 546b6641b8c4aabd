/*
 * Reports whether two convex shapes touch by leaving at most one point in a contact manifold.
 * Applies says which pairs qualify, CreateFunc builds the algorithm in the dispatcher's memory,
 * and processCollision refills the manifold from scratch on each run. The manifold comes with the
 * construction info or is taken from the dispatcher; only in the second case does the destructor
 * give it back.
 */
#include "platform/physics/TriggerOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

namespace cd {

TriggerOverlap::TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                               const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btCollisionAlgorithm(info), manifold_(info.m_manifold) {
    if (!manifold_ && m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject())) {
        manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
        ownsManifold_ = true;
    }
}

TriggerOverlap::~TriggerOverlap() {
    if (ownsManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

bool TriggerOverlap::Applies(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    const bool trigger =
        !a->getCollisionObject()->hasContactResponse() || !b->getCollisionObject()->hasContactResponse();
    // processCollision casts both shapes to btConvexShape unchecked, so a pair that fails this
    // test must not reach it.
    return trigger && a->getCollisionShape()->isConvex() && b->getCollisionShape()->isConvex();
}

void TriggerOverlap::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                      const btDispatcherInfo&, btManifoldResult* result) {
    if (!manifold_) return;
    result->setPersistentManifold(manifold_);
    // Without this, a pair that has parted would keep the contact of an earlier run.
    m_dispatcher->clearManifold(manifold_);
    const auto* shapeA = static_cast<const btConvexShape*>(a->getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(b->getCollisionShape());
    const btTransform& poseA = a->getWorldTransform();
    const btTransform& poseB = b->getWorldTransform();
    btGjkEpaSolver2::sResults found;
    if (btGjkEpaSolver2::Distance(shapeA, poseA, shapeB, poseB, poseB.getOrigin() - poseA.getOrigin(),
                                  found) &&
        found.distance > SIMD_EPSILON) {
        // GJK measures between the shapes without their margins, which are part of them. The normal
        // points from B to A.
        const btScalar distance = found.distance - shapeA->getMargin() - shapeB->getMargin();
        // A gap of 0.5 with margins of 0.04 each gives a distance of 0.42. Bullet drops a point
        // farther than the manifold's breaking threshold, so shapes well apart leave the manifold
        // empty.
        result->addContactPoint(found.normal, found.witnesses[1] + found.normal * shapeB->getMargin(),
                                distance);
    } else {
        // Inside each other (or GJK could not tell, which only happens when they all but coincide).
        result->addContactPoint(btVector3(0, 1, 0), poseB.getOrigin(), -shapeA->getMargin());
    }
}

void TriggerOverlap::getAllContactManifolds(btManifoldArray& manifolds) {
    if (ownsManifold_ && manifold_) manifolds.push_back(manifold_);
}

btCollisionAlgorithm* TriggerOverlap::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
    // Bullet's dispatcher calls the algorithm's destructor and then frees this memory itself,
    // hence placement new.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlap));
    return new (memory) TriggerOverlap(info, a, b);
}

}  // namespace cd
