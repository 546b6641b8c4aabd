#include "world/PedestrianController.h"

#include <algorithm>
#include <cmath>

#include "core/Time.h"

namespace cd {

namespace {

/// Nearer than this (squared) the object stands on its waypoint: about 0.00001 units.
constexpr float kOnWaypoint = 9.99999944e-11f;

}  // namespace

void PedestrianController::Start() {
    if (!m_blok) return;
    const int count = m_blok.childCount();
    Intersections.reserve(Intersections.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        Intersections.push_back(m_blok.child(i));
}

void PedestrianController::LateUpdate() {
    if (Intersections.empty()) return;
    const int count = static_cast<int>(Intersections.size());
    // A scene may set any number here; out of range it starts the loop from its first waypoint.
    if (currentNode < 0 || currentNode >= count) currentNode = 0;
    const SceneObject self = gameObject();
    Vec3 position = self.position();
    Vec3 lookTarget = Intersections[static_cast<size_t>(currentNode)].position();
    const Vec3 gap = lookTarget - position;
    const bool walks = glm::dot(gap, gap) >= kOnWaypoint;
    if (walks) {
        position = MoveTowards(position, lookTarget, speed * DeltaTime());
    } else {
        currentNode = currentNode + 1 == count ? 0 : currentNode + 1;
        lookTarget = Intersections[static_cast<size_t>(currentNode)].position();
    }
    Quat rotation;
    const bool turns = SmoothLook(lookTarget - position, &rotation);
    if (walks && turns)
        self.SetPositionAndRotation(position, rotation);
    else if (walks)
        self.SetPosition(position);
    else if (turns)
        self.SetRotation(rotation);
}

bool PedestrianController::SmoothLook(Vec3 direction, Quat* rotation) const {
    // Standing on the look target there is no direction to face: the object keeps its rotation.
    if (glm::dot(direction, direction) < kOnWaypoint) return false;
    const Quat current = gameObject().rotation();
    const Quat target = LookRotation(direction, Vec3(0, 1, 0));
    // Facing the way already (a straight walk): nothing to turn, and nothing for physics to follow.
    if (std::abs(glm::dot(current, target)) >= 1.0f - 1e-7f) return false;
    *rotation = Slerp(current, target, std::min(lookingSpeed * DeltaTime(), 1.0f));
    return true;
}

CD_REGISTER_COMPONENT(PedestrianController);

}  // namespace cd
