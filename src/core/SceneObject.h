// A handle to an object of the loaded scene. Handles are cheap values; the scene owns the object and
// every handle to it stays valid (if inert) until the scene unloads, even after the object is destroyed.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/Math.h"

namespace cd {

struct ObjectNode;  // the engine's object record
class Component;
class TextLabel;
class Slider;
class AudioPlayer;
class MeshRenderer;
class Camera;
class RigidBody;

class SceneObject {
  public:
    SceneObject() = default;
    explicit SceneObject(ObjectNode* node) : node_(node) {}

    bool IsSet() const { return node_ != nullptr; }
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const SceneObject& other) const = default;

    const std::string& name() const;
    const std::string& tag() const;
    /// Exact, case-sensitive comparison; tags are never case-converted.
    bool HasTag(std::string_view tag) const;

    /// Activating an object gives its components their creation step at once (if they never had one)
    /// and their scene-start step before their next frame step. Deactivating it ends the routines of
    /// every component in its subtree.
    void SetActive(bool active) const;
    bool activeSelf() const;
    bool activeInHierarchy() const;
    bool destroyed() const;

    Vec3 position() const;  ///< world position
    void SetPosition(Vec3 world) const;
    Quat rotation() const;  ///< world rotation
    void SetRotation(Quat world) const;
    /// Both at once: what moves every frame tells physics once, not twice.
    void SetPositionAndRotation(Vec3 world, Quat rotation) const;
    Vec3 eulerAngles() const;  ///< world rotation in degrees
    void SetEulerAngles(Vec3 degrees) const;

    SceneObject parent() const;
    int childCount() const;
    SceneObject child(int index) const;
    /// Path from the scene root, e.g. "Canvas/DilSistemi/Turkce".
    std::string path() const;

    /// The first component of the object that is a T (or derives from it), or nullptr.
    template <class T>
    T* GetComponent() const;
    /// The first component whose registered class name is `className`, or nullptr.
    Component* GetComponentByClass(std::string_view className) const;
    int componentCount() const;
    Component* component(int index) const;

    // Platform parts of the object; each is inert when the object has no such part.
    TextLabel label() const;
    Slider slider() const;
    AudioPlayer audio() const;
    MeshRenderer renderer() const;
    Camera camera() const;
    RigidBody body() const;

    ObjectNode* node() const { return node_; }

  private:
    ObjectNode* node_ = nullptr;
};

/// Removes an object from the scene at the end of the current phase; from the call on it receives no
/// further events.
void Destroy(SceneObject object);

template <class T>
T* SceneObject::GetComponent() const {
    static_assert(std::is_base_of_v<Component, T>);
    for (int i = 0, n = componentCount(); i < n; ++i) {
        if (auto* found = dynamic_cast<T*>(component(i))) return found;
    }
    return nullptr;
}

}  // namespace cd
