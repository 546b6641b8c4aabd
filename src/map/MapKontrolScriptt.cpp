/*
 * Each frame copies the target's x, z and yaw onto this object, while the height read once in
 * Start stays fixed.
 */
#include "map/MapKontrolScriptt.h"

namespace cd {

void MapKontrolScriptt::Start() {
    defaultPosY = gameObject().position().y;
}

void MapKontrolScriptt::Update() {
    const Vec3 followed = target.position();
    gameObject().SetPosition(Vec3(followed.x, defaultPosY, followed.z));
    gameObject().SetEulerAngles(Vec3(90.0f, target.eulerAngles().y, 0.0f));
}

CD_REGISTER_COMPONENT(MapKontrolScriptt);

}  // namespace cd
