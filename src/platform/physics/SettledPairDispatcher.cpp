#include "platform/physics/SettledPairDispatcher.h"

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

SettledPairDispatcher::SettledPairDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(NearCallback);
}

void SettledPairDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                         const btDispatcherInfo& info) {
    const auto& self = static_cast<const SettledPairDispatcher&>(dispatcher);
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // A pair met for the first time has no algorithm yet and is always tested.
    const bool settled = pair.m_algorithm && !MovedByBullet(*a) && !MovedByBullet(*b) &&
                         TestAgainAt(pair.m_pProxy0) < self.subStep_ &&
                         TestAgainAt(pair.m_pProxy1) < self.subStep_;
    if (!settled) defaultNearCallback(pair, dispatcher, info);
}

}  // namespace cd
