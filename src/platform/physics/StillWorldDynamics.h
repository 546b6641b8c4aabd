// Bullet's discrete dynamics world, made to cost per sub-step what moves rather than what the scene
// holds. A city has thousands of still colliders (props, kerbs, trigger zones) beside a few hundred
// moving bodies; the stock world walks every collision object several times a sub-step (kinematic
// state, bounds, simulation islands with a sort of all of them). Here:
//  - the world keeps a list of what can move (dynamic and kinematic bodies, kinematic collision
//    objects), and refreshes bounds and kinematic state for those only: still colliders and kinematic
//    objects get new bounds only when code moves them (PhysicsWorld does that at once), and a
//    kinematic body's velocity is worked out only in a sub-step after code moved it;
//  - a kinematic body that code has not moved for a while (parked traffic, a prop nobody tapped)
//    sleeps, as Bullet puts a dynamic body to sleep, until code moves it again (activate());
//  - there are no simulation islands: dynamic bodies never sleep in this game, so islands would
//    decide nothing; all contacts that need a response are solved as one group.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace cd {

class StillWorldDynamics : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;
    void updateAabbs() override;
    /// Makes room for `movers` objects that can move, so that a sub-step (or an object coming into
    /// play) never grows a list.
    void Reserve(size_t movers);

  protected:
    void saveKinematicState(btScalar timeStep) override;
    void calculateSimulationIslands() override {}
    void solveConstraints(btContactSolverInfo& solverInfo) override;

  private:
    void Forget(btCollisionObject* object);

    std::vector<btCollisionObject*> movers_;        ///< what can move, in the order it was added
    std::vector<btCollisionObject*> bodies_;        ///< reused every sub-step
    std::vector<btPersistentManifold*> manifolds_;  ///< reused every sub-step
};

}  // namespace cd
