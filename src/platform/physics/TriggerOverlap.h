// Whether a trigger and a convex collider overlap, and nothing more. A trigger only tells when
// something comes in and goes out, so the contacts Bullet's own algorithms work out for a pair (up to
// four points, and the depth of a deep overlap found by EPA, the costliest test it has: a walker
// inside a trigger zone took one every sub-step) are of no use there: GJK alone tells whether the
// two overlap, and the pair gets one contact point while they do.
#pragma once

#include <btBulletCollisionCommon.h>

namespace cd {

class TriggerOverlap : public btCollisionAlgorithm {
  public:
    TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                   const btCollisionObjectWrapper* b);
    ~TriggerOverlap() override;
    TriggerOverlap(const TriggerOverlap&) = delete;
    TriggerOverlap& operator=(const TriggerOverlap&) = delete;

    /// Both shapes convex and one of the objects a trigger.
    static bool Applies(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;
    };

  private:
    btPersistentManifold* manifold_ = nullptr;
    bool ownsManifold_ = false;
};

}  // namespace cd
