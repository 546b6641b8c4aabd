/*
 * Guides the player to a goal: each LateUpdate takes the first active car, finds the active goal
 * nearest to it, and places an arrow, a map mark and a distance text. Without a car or a goal all
 * three are hidden. Distances and headings ignore height.
 */
#include "map/HedefGostergesi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cd {

namespace {

float GroundDistance(Vec3 a, Vec3 b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

/// Turned about the vertical only, its +Z along the ground from `from` toward `to`.
Quat FacingOnTheGround(Vec3 from, Vec3 to) {
    // atan2(x, z) measures from +Z: a goal due +X gives atan2(1, 0), a yaw of 90 degrees.
    return QuatFromEuler(Vec3(0.0f, glm::degrees(std::atan2(to.x - from.x, to.z - from.z)), 0.0f));
}

void SetShown(const SceneObject& object, bool shown) {
    // Testing activeSelf first avoids a SetActive call every frame while nothing changes.
    if (object && object.activeSelf() != shown) object.SetActive(shown);
}

}  // namespace

SceneObject HedefGostergesi::ActiveCar() const {
    for (const SceneObject& car : Arabalar) {
        if (car.activeInHierarchy()) return car;
    }
    return {};
}

SceneObject HedefGostergesi::NearestGoal(Vec3 from) const {
    SceneObject nearest;
    float best = 0.0f;
    for (const SceneObject& goal : Hedefler) {
        if (!goal.activeInHierarchy() || goal.destroyed()) continue;
        const float d = GroundDistance(from, goal.position());
        // Strictly less, so of equally near goals the first listed wins.
        if (!nearest || d < best) {
            nearest = goal;
            best = d;
        }
    }
    return nearest;
}

void HedefGostergesi::Show(bool shown) const {
    SetShown(Ok, shown);
    SetShown(HaritaIsareti, shown);
    SetShown(MesafePaneli, shown);
}

void HedefGostergesi::LateUpdate() {
    const SceneObject car = ActiveCar();
    const SceneObject goal = car ? NearestGoal(car.position()) : SceneObject();
    Show(static_cast<bool>(goal));
    if (!goal) return;
    const Vec3 at = car.position();
    const Vec3 target = goal.position();
    const Vec3 ahead = car.rotation() * Vec3(0.0f, 0.0f, OkOnde);
    // The height of `ahead` is dropped, so a pitched car does not tip the arrow up or down.
    const Vec3 arrow(at.x + ahead.x, at.y + OkYuksekligi, at.z + ahead.z);
    Ok.SetPositionAndRotation(arrow, FacingOnTheGround(arrow, target));

    const float distance = GroundDistance(at, target);
    const float reach = std::min(distance, HaritaMenzili);
    // The test avoids dividing by zero. Beyond range the mark stops short: 200 m with a
    // HaritaMenzili of 50 gives 0.25 of the way.
    const float toward = distance > 0.0f ? reach / distance : 0.0f;
    const Vec3 mark(at.x + (target.x - at.x) * toward, IsaretYuksekligi, at.z + (target.z - at.z) * toward);
    // Faced from the car, since a mark lying on the goal would have no direction to it.
    HaritaIsareti.SetPositionAndRotation(mark, FacingOnTheGround(at, target));

    const auto metres = static_cast<long long>(std::lround(distance));
    // The text is rebuilt only when the rounded distance changes.
    if (metres == shownMetres_) return;
    shownMetres_ = metres;
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%lld m", metres);
    Mesafe.SetText(std::string_view(text, static_cast<size_t>(std::max(length, 0))));
}

CD_REGISTER_COMPONENT(HedefGostergesi);

}  // namespace cd
