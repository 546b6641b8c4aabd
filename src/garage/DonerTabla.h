// The garage's turntable: turns its object about the vertical axis at a steady rate of game time, so
// that the cars on it show every side.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class DonerTabla : public Component {
  public:
    float DonusHizi = 12.0f;  ///< degrees per second, positive turns left seen from above

    static void Describe(ClassBuilder<DonerTabla>& c) { c.Field("DonusHizi", &DonerTabla::DonusHizi); }
    void Start() override;
    void Update() override;

  private:
    Vec3 angles_{0.0f};  ///< the object's rotation, degrees; the yaw grows
};

}  // namespace cd
