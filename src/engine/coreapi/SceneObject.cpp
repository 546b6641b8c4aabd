// The SceneObject handle of core/ over the engine's object nodes.
#include "core/SceneObject.h"
#include "core/Audio.h"
#include "core/Physics.h"
#include "core/Render.h"
#include "core/Ui.h"
#include "engine/TransformMath.h"
#include "engine/coreapi/CurrentRuntime.h"

namespace cd {

using coreapi::kEmpty;
using coreapi::rt;

namespace {

// Call this after the local transform is written, so that scene and physics see the new place. The
// HasCurrent test comes first because rt() needs a current runtime, and nodes can be moved without
// one.
void NotifyMoved(ObjectNode* node) {
    if (node->scene) node->scene->NoteMoved(node);
    if (Runtime::HasCurrent() && rt().physics) rt().physics->ObjectMoved(*node);
}

}  // namespace

const std::string& SceneObject::name() const {
    return node_ ? node_->name : kEmpty;
}
const std::string& SceneObject::tag() const {
    return node_ ? node_->tag : kEmpty;
}
bool SceneObject::HasTag(std::string_view tag) const {
    return node_ && node_->tag == tag;
}
void SceneObject::SetActive(bool active) const {
    // Goes through the scene rather than writing activeSelf, since activeInHierarchy is kept as a
    // separate flag on the node.
    if (node_) node_->scene->SetActive(node_, active);
}
bool SceneObject::activeSelf() const {
    return node_ && node_->activeSelf;
}
bool SceneObject::activeInHierarchy() const {
    return node_ && node_->activeInHierarchy;
}
// An empty handle answers false, so false alone does not prove that there is an object.
bool SceneObject::destroyed() const {
    return node_ && node_->doomed;
}

Vec3 SceneObject::position() const {
    return node_ ? WorldPosition(node_) : Vec3(0.0f);
}
void SceneObject::SetPosition(Vec3 world) const {
    if (!node_) return;
    SetWorldPosition(node_, world);
    NotifyMoved(node_);
}
Quat SceneObject::rotation() const {
    // The quaternion takes w first, so this is the identity rotation.
    return node_ ? WorldRotation(node_) : Quat(1, 0, 0, 0);
}
void SceneObject::SetRotation(Quat world) const {
    if (!node_) return;
    SetWorldRotation(node_, world);
    NotifyMoved(node_);
}
// Both parts are written before the single notification, so physics never sees the new position
// with the old rotation, as it would after SetPosition followed by SetRotation.
void SceneObject::SetPositionAndRotation(Vec3 world, Quat rotation) const {
    if (!node_) return;
    SetWorldPosition(node_, world);
    SetWorldRotation(node_, rotation);
    NotifyMoved(node_);
}
Vec3 SceneObject::eulerAngles() const {
    return EulerFromQuat(rotation());
}
// Converts and hands on to SetRotation, which does the empty check and the notification.
void SceneObject::SetEulerAngles(Vec3 degrees) const {
    SetRotation(QuatFromEuler(degrees));
}

SceneObject SceneObject::parent() const {
    return SceneObject(node_ ? node_->parent : nullptr);
}
int SceneObject::childCount() const {
    return node_ ? static_cast<int>(node_->children.size()) : 0;
}
// An index out of range gives an empty handle: with three children, 3 and -1 both do.
SceneObject SceneObject::child(int index) const {
    if (!node_ || index < 0 || index >= childCount()) return SceneObject();
    return SceneObject(node_->children[index]);
}
std::string SceneObject::path() const {
    return node_ ? Scene::PathOf(node_) : std::string();
}

// Returns the first match in component order, comparing exact class names; further components of
// the same class are reachable through component(index).
Component* SceneObject::GetComponentByClass(std::string_view className) const {
    if (!node_) return nullptr;
    for (Component* c : node_->components) {
        if (c->className() == className) return c;
    }
    return nullptr;
}
int SceneObject::componentCount() const {
    return node_ ? static_cast<int>(node_->components.size()) : 0;
}
Component* SceneObject::component(int index) const {
    // The empty check must stay first, as the later tests and the access rely on it.
    return node_ && index >= 0 && index < componentCount() ? node_->components[index] : nullptr;
}

// The part handles from here on are made without checking that the part exists. Each wraps the
// node and looks the part up when used, so callers ask the handle's own IsSet.
TextLabel SceneObject::label() const {
    return TextLabel(node_);
}
Slider SceneObject::slider() const {
    return Slider(node_);
}
AudioPlayer SceneObject::audio() const {
    return AudioPlayer(node_);
}
MeshRenderer SceneObject::renderer() const {
    return MeshRenderer(node_);
}
Camera SceneObject::camera() const {
    return Camera(node_);
}
RigidBody SceneObject::body() const {
    return RigidBody(node_);
}

void Destroy(SceneObject object) {
    // The scene carries out the removal; destroyed() reports the node's doomed mark.
    if (object.node()) object.node()->scene->Destroy(object.node());
}

}  // namespace cd
