// The base of every component. The engine creates components when their scene loads and calls the
// steps below, each only while the component is enabled and its object is active in the hierarchy:
//
//   Create()           once, when the component is first enabled on an active object
//   Start()            once, after every Create() of the scene load and before the first frame
//                      (for later activations: before the component's next frame step)
//   Update()           every frame, in scene order
//   LateUpdate()       every frame, after all Update() steps and routines
//   TriggerEnter/Exit  an object entered or left the trigger volume of this component's object
//   CollisionBegin     a collision began between this component's object and another
//   Tap()              the player tapped or clicked this component's object
//   DrawGuides()       the debug view draws its guides (only then; never part of a game frame)
//
// The frame order is written down in engine/Runtime.h, the lifecycle guarantees in engine/Scene.h.
#pragma once

#include <string_view>

#include "core/Routine.h"
#include "core/SceneObject.h"

namespace cd {

class GuideDrawing;
struct ClassInfo;
namespace engine {
struct ComponentAccess;
}

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject gameObject() const { return SceneObject(state_.object); }
    bool enabled() const { return state_.enabled; }
    /// Enabling a component on an active object gives it its creation step at once (if it never had
    /// one) and its scene-start step before its next frame step.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    /// The registered class name, e.g. "GorevScripti".
    std::string_view className() const;

    virtual void Create() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void TriggerEnter(SceneObject /*other*/) {}
    virtual void TriggerExit(SceneObject /*other*/) {}
    virtual void CollisionBegin(SceneObject /*other*/) {}
    virtual void Tap() {}
    virtual void DrawGuides(GuideDrawing& /*guides*/) {}

  protected:
    /// Takes ownership of a routine that has run up to its first wait. `name` shows in dumps.
    void StartRoutine(Routine routine, std::string_view name = {});

  private:
    friend struct engine::ComponentAccess;
    struct State {
        ObjectNode* object = nullptr;
        const ClassInfo* info = nullptr;
        bool enabled = true;
        bool created = false;
        bool started = false;
        bool startQueued = false;
        unsigned order = 0;  ///< rank in scene order
    };
    State state_;
};

}  // namespace cd
