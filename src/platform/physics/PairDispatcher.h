// Bullet's collision dispatcher, made to do for each pair of colliders only the work the game needs.
//  - A pair of which neither is moved by Bullet (still colliders, kinematic bodies, the triggers that
//    ride on a body) touches in a sub-step exactly as it did in the last one unless code moved one of
//    them in between: such a pair is tested again only in the sub-step after a move, and its contacts
//    stand as they were found until then. Walkers and traffic move once a frame, so their pairs with
//    each other and with trigger zones are tested in the frame's first sub-step only.
//  - A pair with a trigger is tested for overlap alone (TriggerOverlap.h).
#pragma once

#include <btBulletCollisionCommon.h>

#include "platform/physics/TriggerOverlap.h"

namespace cd {

class PairDispatcher : public btCollisionDispatcher {
  public:
    explicit PairDispatcher(btCollisionConfiguration* configuration);

    /// The sub-step about to run: 1, 2, ...
    void BeginSubStep(int number) { subStep_ = number; }
    /// `object` moved (or came into the world) before the sub-step about to run: its pairs are
    /// tested in it.
    void Moved(btCollisionObject& object) const { object.setUserIndex(subStep_ + 1); }

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* shared, ebtDispatcherQueryType query) override;

  private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);

    TriggerOverlap::CreateFunc triggerOverlap_;
    int subStep_ = 0;
};

}  // namespace cd
