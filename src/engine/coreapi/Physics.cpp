// The rigid-body handle of core/Physics.h; the physics backend follows its changes.
#include "core/Physics.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::rt;

bool RigidBody::IsSet() const {
    return node_ && node_->body;
}
bool RigidBody::isKinematic() const {
    return IsSet() && node_->body->kinematic;
}
void RigidBody::SetKinematic(bool kinematic) const {
    if (!IsSet() || node_->body->kinematic == kinematic) return;
    node_->body->kinematic = kinematic;
    if (rt().physics) rt().physics->KinematicChanged(*node_);
}

}  // namespace cd
