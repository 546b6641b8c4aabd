// Stops a moving object of the city when the player's car (tag "Player") or a traffic car (tag
// "Trafik Arabalar") collides with this component's object: `obje`'s waypoint follower is switched
// off for the rest of the scene, the crash sound plays and the hit is logged. Every hit logs and
// sounds again, even with the follower already off; any other tag does nothing.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class TrafikCarpisma : public Component {
  public:
    SceneObject obje;  ///< carries the PedestrianController to stop
    SoundClip impact;  ///< the crash sound

    static void Describe(ClassBuilder<TrafikCarpisma>& c) {
        c.Field("obje", &TrafikCarpisma::obje);
        c.Field("impact", &TrafikCarpisma::impact);
    }

    void Start() override { audio_ = gameObject().audio(); }
    void CollisionBegin(SceneObject other) override;

  private:
    void StopFollower() const;

    AudioPlayer audio_;
};

}  // namespace cd
