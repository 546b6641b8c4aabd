#include "platform/physics/PairDispatcher.h"

namespace cd {

namespace {

/// Bullet moves the object itself: its pairs are tested every sub-step.
bool MovedByBullet(const btCollisionObject& object) {
    return !object.isStaticOrKinematicObject();
}

/// When the object must be tested again: the sub-step after code last moved it (Moved).
int TestAgainAt(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
}

}  // namespace

PairDispatcher::PairDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(NearCallback);
}

btCollisionAlgorithm* PairDispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                    const btCollisionObjectWrapper* b,
                                                    btPersistentManifold* shared,
                                                    ebtDispatcherQueryType query) {
    if (query != BT_CONTACT_POINT_ALGORITHMS || !TriggerOverlap::Applies(a, b))
        return btCollisionDispatcher::findAlgorithm(a, b, shared, query);
    btCollisionAlgorithmConstructionInfo info;
    info.m_dispatcher1 = this;
    info.m_manifold = shared;
    return triggerOverlap_.CreateCollisionAlgorithm(info, a, b);
}

void PairDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                  const btDispatcherInfo& info) {
    const auto& self = static_cast<const PairDispatcher&>(dispatcher);
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // A pair met for the first time has no algorithm yet and is always tested.
    const bool settled = pair.m_algorithm && !MovedByBullet(*a) && !MovedByBullet(*b) &&
                         TestAgainAt(pair.m_pProxy0) < self.subStep_ &&
                         TestAgainAt(pair.m_pProxy1) < self.subStep_;
    if (!settled) defaultNearCallback(pair, dispatcher, info);
}

}  // namespace cd
