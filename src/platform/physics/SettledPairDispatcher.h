// Bullet's collision dispatcher, made to skip the tests a sub-step cannot change. A pair of
// colliders of which neither is moved by Bullet (still colliders, kinematic bodies, the triggers
// that ride on a body) touches in a sub-step exactly as it did in the last one unless code moved one
// of them in between: such a pair is tested again only in the sub-step after a move, and its contacts
// stand as they were found until then. Walkers and traffic move once a frame, so their pairs with
// each other and with trigger zones are tested in the frame's first sub-step only.
#pragma once

#include <btBulletCollisionCommon.h>

namespace cd {

class SettledPairDispatcher : public btCollisionDispatcher {
  public:
    explicit SettledPairDispatcher(btCollisionConfiguration* configuration);

    /// The sub-step about to run: 1, 2, ...
    void BeginSubStep(int number) { subStep_ = number; }
    /// `object` moved (or came into the world) before the sub-step about to run: its pairs are
    /// tested in it.
    void Moved(btCollisionObject& object) const { object.setUserIndex(subStep_ + 1); }

  private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);

    int subStep_ = 0;
};

}  // namespace cd
