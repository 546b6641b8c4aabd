// A loaded scene: its objects, components, materials and running routines, and the lifecycle that
// the engine runs over them.
//
// Lifecycle contract (every game component relies on it):
//  - Steps and events go only to enabled components on objects active in the hierarchy, in scene
//    order: depth-first over the hierarchy, components in their order on the object.
//  - Within one scene load every active object's Create() runs before any Start(), and all Start()
//    steps (including those of objects activated or components enabled meanwhile) run before the
//    first frame.
//  - An object activated (or a component enabled) later gets Create() at once, if it never had one,
//    and Start() in the next start phase, before its next frame step.
//  - An object deactivated during its own Create() gets no Start() until it is activated again.
//  - Deactivating an object ends the routines of every component below it.
//  - Destroy() takes effect at the end of the current phase; the object receives nothing after the
//    call. Changes made during a traversal never disturb it: lists only grow at the end, and are
//    compacted between phases.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Routine.h"
#include "engine/ObjectNode.h"

namespace cd {

struct MaterialData {
    std::string name;
    Vec4 color{1.0f};
    std::string texture;  ///< a texture of assets/textures/, "" for none
};

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // Building (used by the loader and by tests).
    ObjectNode* CreateObject(std::string name, ObjectNode* parent);
    /// An object made of what a scene file says of it.
    ObjectNode* CreateObject(ObjectState state, ObjectNode* parent);
    /// Adds a component at the end of the object's list; it takes part in the lifecycle from the next
    /// activation or, in a live scene, at once when its object is active.
    Component* AddComponent(ObjectNode* object, const ClassInfo& cls);
    MaterialData* AddMaterial(std::string name);
    /// Takes over a material read with the scene; meshes that point at it keep pointing at it.
    void AdoptMaterial(std::unique_ptr<MaterialData> material);
    const MaterialData* FindMaterial(std::string_view name) const;

    const std::vector<ObjectNode*>& roots() const { return roots_; }
    /// "A/B/C" from the scene root; nullptr when there is no such object.
    ObjectNode* FindPath(std::string_view path) const;
    /// The first of `level` named `name` that is not destroyed, or nullptr.
    static ObjectNode* FindNamed(const std::vector<ObjectNode*>& level, std::string_view name);
    static std::string PathOf(const ObjectNode* node);
    /// Every component in scene order (destroyed ones excluded).
    std::vector<Component*> ComponentsInOrder() const;
    template <class Fn>
    void ForEachNode(Fn&& fn) const {
        for (ObjectNode* root : roots_)
            VisitNodes(root, fn);
    }

    // Lifecycle.
    /// Runs the creation pass and then the start phase: the scene is live afterwards.
    void Begin();
    bool live() const { return live_; }
    void SetActive(ObjectNode* node, bool active);
    /// Grows whenever an object comes into or leaves play (activated, deactivated, made or destroyed),
    /// so that a watcher can tell in one comparison whether anything changed since it last looked.
    uint64_t activityVersion() const { return activityVersion_; }
    /// Code moved an object. The first move of each object grows motionVersion(), so that what caches
    /// the still part of the scene (the shadows of the city) learns in one comparison that an object
    /// it took for still has moved.
    void NoteMoved(ObjectNode* node) {
        if (node->movedByCode) return;
        node->movedByCode = true;
        ++motionVersion_;
    }
    uint64_t motionVersion() const { return motionVersion_; }
    void SetEnabled(Component& component, bool enabled);
    void RunStartPhase();
    void RunUpdatePhase();
    void RunRoutinePhase(long long frame, double gameTime);
    void RunLateUpdatePhase();
    /// Applies the destroys requested so far; called at the end of every phase.
    void FlushDestroys();
    void Destroy(ObjectNode* node);

    // Events for the components of one object.
    void SendTriggerEnter(ObjectNode* receiver, ObjectNode* other);
    void SendTriggerExit(ObjectNode* receiver, ObjectNode* other);
    void SendCollisionBegin(ObjectNode* receiver, ObjectNode* other);
    void SendTap(ObjectNode* receiver);

    // Routines.
    void AdoptRoutine(Component& owner, Routine::Handle handle, std::string_view name);
    /// Names of the running routines of a component (for dumps).
    std::vector<std::string> RoutineNames(const Component& owner) const;
    size_t routineCount() const;

  private:
    struct RoutineRecord {
        Component* owner;
        Routine::Handle handle;
        std::string name;
        bool running = false;
        bool ended = false;
    };

    template <class Fn>
    static void VisitNodes(ObjectNode* node, Fn& fn) {
        fn(node);
        for (ObjectNode* child : node->children)
            VisitNodes(child, fn);
    }
    void Renumber();
    void PropagateActivation(ObjectNode* node, bool parentActive, std::vector<ObjectNode*>& activated,
                             std::vector<ObjectNode*>& deactivated);
    void CreateIfDue(Component& c);
    void EndRoutinesOf(ObjectNode* node);
    void EndRoutine(RoutineRecord& record);
    bool Receives(const Component& c) const;
    template <class Fn>
    void SendToComponents(ObjectNode* receiver, Fn&& fn);

    std::string name_;
    bool live_ = false;
    bool orderDirty_ = false;
    std::vector<std::unique_ptr<ObjectNode>> nodes_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<MaterialData>> materials_;
    std::vector<ObjectNode*> roots_;
    std::vector<Component*> updateList_;  ///< scene order; classes with a frame step
    std::vector<Component*> lateList_;    ///< scene order; classes with a late frame step
    std::vector<Component*> startQueue_;
    std::vector<ObjectNode*> destroyQueue_;
    std::vector<RoutineRecord> routines_;
    std::vector<Component*> startBatch_;  ///< reused by RunStartPhase
    /// Lists of SetActive reused across calls (a Create() it runs may call it again, so one a depth),
    /// so that showing or hiding a screen in play allocates nothing once they have grown.
    std::vector<std::vector<ObjectNode*>> activationScratch_;
    uint64_t activityVersion_ = 0;
    uint64_t motionVersion_ = 0;
};

}  // namespace cd
