// A street prop that stands still (its body kinematic) until the player taps it: the tap logs, plays
// the tap sound and hands the body to the simulation, so that it falls or can be pushed about for the
// rest of the scene. A second tap logs and sounds again.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class TiklaPatlat : public Component {
  public:
    SoundClip impact;  ///< the tap sound
    RigidBody rb;      ///< the prop's body, kinematic until the tap

    static void Describe(ClassBuilder<TiklaPatlat>& c) {
        c.Field("impact", &TiklaPatlat::impact);
        c.Field("rb", &TiklaPatlat::rb);
    }

    void Start() override { audio_ = gameObject().audio(); }
    void Tap() override;

  private:
    AudioPlayer audio_;
};

}  // namespace cd
