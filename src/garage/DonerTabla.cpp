/*
 * Advances a yaw cached at start and writes it back each frame.
 */
#include "garage/DonerTabla.h"

#include <cmath>

#include "core/Time.h"

namespace cd {

void DonerTabla::Start() {
    angles_ = gameObject().eulerAngles();
}

void DonerTabla::Update() {
    // fmod bounds the yaw, so float steps stay fine.
    angles_.y = std::fmod(angles_.y + DonusHizi * DeltaTime(), 360.0f);
    gameObject().SetEulerAngles(angles_);
}

CD_REGISTER_COMPONENT(DonerTabla);

}  // namespace cd
