// What the game sets of physics: a rigid body's kinematic flag.
#pragma once

namespace cd {

struct ObjectNode;

/// The rigid body of a scene object. Inert on an object without one.
class RigidBody {
  public:
    RigidBody() = default;
    explicit RigidBody(ObjectNode* node) : node_(node) {}
    bool IsSet() const;
    bool isKinematic() const;
    /// A kinematic body is moved only by code; clearing the flag hands it to gravity and collisions.
    void SetKinematic(bool kinematic) const;
    ObjectNode* node() const { return node_; }
    bool operator==(const RigidBody&) const = default;

  private:
    ObjectNode* node_ = nullptr;
};

}  // namespace cd
