// The engine's record of one scene object and its optional platform parts. Game components see it
// only through the SceneObject handle of core/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Math.h"

namespace cd {

struct ClassInfo;
struct OperationInfo;
struct MaterialData;

struct Transform {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
};

/// Primitive meshes and the composed models made of them.
enum class MeshShape { Box, Plane, Cylinder, Sphere, Cone, Capsule, Wedge };

/// Map layers, as bits: a mesh on a layer (a goal's mark, the car's arrow) is drawn only by the
/// cameras that show that layer, never by the driving view or into its shadows.
enum MapLayer : uint32_t { kMinimapLayer = 1u << 0, kBigMapLayer = 1u << 1 };

struct MeshPart {
    MeshShape shape = MeshShape::Box;
    Vec3 size{1.0f};  ///< metres along x, y, z before the object's scale
    const MaterialData* material = nullptr;
    uint32_t layer = 0;  ///< one MapLayer bit, or 0: part of the world, drawn by every camera
    /// A mesh of a model file drawn instead of the shape (engine/ModelMeshes.h); -1 for none.
    int model = -1;
    /// A text surface (a number plate) shows `text` across the mesh's texture square; a TextLabel on
    /// the object reads and sets it.
    bool textSurface = false;
    std::string text;
};

enum class ColliderShape { Box, Sphere, Capsule, Cylinder, Mesh };

struct ColliderPart {
    ColliderShape shape = ColliderShape::Box;
    Vec3 size{1.0f};    ///< box extents in metres
    Vec3 center{0.0f};  ///< offset from the object's origin, metres
    float radius = 0.5f;
    float height = 1.0f;
    bool trigger = false;  ///< reports entry and exit instead of colliding
};

struct BodyPart {
    float mass = 1.0f;  ///< kilograms
    bool kinematic = false;
};

struct CameraPart {
    float fieldOfView = 60.0f;  ///< vertical, degrees
    float nearClip = 0.1f;      ///< metres
    float farClip = 1000.0f;    ///< metres
    int priority = 0;           ///< the active camera with the highest priority is the view
    /// Part of the screen drawn into (x, y, width, height as fractions); the full screen by default.
    Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    uint32_t layers = 0;  ///< the MapLayer bits whose meshes it draws besides the world
};

struct AudioPart {
    float volume = 1.0f;
};

/// A gauge is a dial drawn from value, min and max (the dashboard's speedometer); a Slider handle
/// sets it like a slider.
enum class WidgetType { Panel, Label, Button, Input, Slider, Image, Gauge };

/// A user-interface widget laid out like a rect inside its parent widget (or the screen), in
/// reference pixels of a 1920x1080 canvas: the anchors span a box in the parent (fractions, y down),
/// `size` is added to that box, and `pos` moves the pivot from the anchor point.
struct UiWidget {
    WidgetType type = WidgetType::Panel;
    std::string text;         ///< label text, button caption or the input field's text
    std::string placeholder;  ///< input fields: shown while empty
    int maxLength = 0;        ///< input fields: 0 means no limit
    float value = 0.0f, minValue = 0.0f, maxValue = 1.0f;  ///< sliders
    Vec4 anchor{0.5f, 0.5f, 0.5f, 0.5f};                   ///< min x, min y, max x, max y
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 pos{0.0f};
    glm::vec2 size{100.0f, 40.0f};
    Vec4 color{1.0f};      ///< background or image tint
    Vec4 textColor{1.0f};  ///< text colour
    float fontSize = 32.0f;
    std::string align = "center";  ///< "left", "center" or "right"
    std::string image;             ///< images: a texture of assets/textures/
    bool interactable = true;
    bool cancel = false;  ///< buttons: Escape (and the gamepad's B) presses it while it is visible
    bool modal = false;   ///< panels: while visible, Tab, the pad and Escape work only inside it
    bool covers = false;  ///< panels: while visible, the interface outside it is neither drawn nor pressed
    bool scroll = false;  ///< panels: children scroll when they overflow
    int gridColumns = 0;  ///< panels: > 0 lays the children out in a grid of this many columns
    glm::vec2 gridCell{0.0f};
    glm::vec2 gridSpacing{0.0f};
    glm::vec2 scrollOffset{0.0f};  ///< panels: how far the player has scrolled, reference pixels
    Event onClick;                 ///< what a click calls
};

class Scene;

/// An object as its scene file describes it: the loader reads one of these for every object of a
/// file, and the scene's node is made of it, so the two cannot drift apart.
struct ObjectState {
    std::string name;
    std::string tag;
    bool activeSelf = true;
    Transform local;

    std::unique_ptr<MeshPart> mesh;
    std::unique_ptr<ColliderPart> collider;
    std::unique_ptr<BodyPart> body;
    std::unique_ptr<CameraPart> camera;
    std::unique_ptr<AudioPart> audio;
    std::unique_ptr<UiWidget> widget;
};

/// A live object: its state, its place in the hierarchy and its lifecycle flags.
struct ObjectNode : ObjectState {
    Scene* scene = nullptr;
    ObjectNode* parent = nullptr;
    std::vector<ObjectNode*> children;
    std::vector<Component*> components;  ///< in their order on the object

    bool activeInHierarchy = false;
    bool doomed = false;     ///< destroyed, or to be destroyed at the end of the phase
    bool receiving = false;  ///< activeInHierarchy && !doomed: takes steps and events
    /// Code has moved it since it was made (Scene::NoteMoved): it counts as moving from then on.
    bool movedByCode = false;
};

}  // namespace cd
