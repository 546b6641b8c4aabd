#include "engine/Scene.h"

#include <algorithm>

#include "core/ComponentClass.h"
#include "engine/ComponentAccess.h"
#include "engine/ObjectPath.h"

namespace cd {

using engine::StateOf;

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Routines hold their component; they end before any component goes.
    for (RoutineRecord& r : routines_) {
        if (!r.ended && r.handle) r.handle.destroy();
    }
    routines_.clear();
    components_.clear();
}

ObjectNode* Scene::CreateObject(std::string name, ObjectNode* parent) {
    ObjectState state;
    state.name = std::move(name);
    return CreateObject(std::move(state), parent);
}

ObjectNode* Scene::CreateObject(ObjectState state, ObjectNode* parent) {
    auto node = std::make_unique<ObjectNode>();
    static_cast<ObjectState&>(*node) = std::move(state);
    node->scene = this;
    node->parent = parent;
    ObjectNode* raw = node.get();
    if (parent) {
        parent->children.push_back(raw);
    } else {
        roots_.push_back(raw);
    }
    nodes_.push_back(std::move(node));
    raw->activeInHierarchy = parent ? parent->activeInHierarchy : true;
    raw->receiving = raw->activeInHierarchy;
    ++activityVersion_;
    orderDirty_ = true;
    return raw;
}

Component* Scene::AddComponent(ObjectNode* object, const ClassInfo& cls) {
    std::unique_ptr<Component> component = cls.create();
    Component* raw = component.get();
    auto& state = StateOf(*raw);
    state.object = object;
    state.info = &cls;
    object->components.push_back(raw);
    components_.push_back(std::move(component));
    orderDirty_ = true;
    if (live_ && object->receiving) {
        Renumber();
        CreateIfDue(*raw);
    }
    return raw;
}

MaterialData* Scene::AddMaterial(std::string name) {
    auto material = std::make_unique<MaterialData>();
    material->name = std::move(name);
    materials_.push_back(std::move(material));
    return materials_.back().get();
}

void Scene::AdoptMaterial(std::unique_ptr<MaterialData> material) {
    materials_.push_back(std::move(material));
}

const MaterialData* Scene::FindMaterial(std::string_view name) const {
    for (const auto& m : materials_) {
        if (m->name == name) return m.get();
    }
    return nullptr;
}

ObjectNode* Scene::FindNamed(const std::vector<ObjectNode*>& level, std::string_view name) {
    for (ObjectNode* candidate : level) {
        if (!candidate->doomed && candidate->name == name) return candidate;
    }
    return nullptr;
}

ObjectNode* Scene::FindPath(std::string_view path) const {
    const std::vector<ObjectNode*>* level = &roots_;
    ObjectNode* found = nullptr;
    while (!path.empty()) {
        found = FindNamed(*level, TakeFirstName(path));
        if (!found) return nullptr;
        level = &found->children;
    }
    return found;
}

std::string Scene::PathOf(const ObjectNode* node) {
    std::string path = node->name;
    for (const ObjectNode* p = node->parent; p; p = p->parent)
        path = JoinPath(p->name, path);
    return path;
}

std::vector<Component*> Scene::ComponentsInOrder() const {
    std::vector<Component*> out;
    ForEachNode([&](ObjectNode* n) {
        if (n->doomed) return;
        out.insert(out.end(), n->components.begin(), n->components.end());
    });
    return out;
}

void Scene::Renumber() {
    updateList_.clear();
    lateList_.clear();
    unsigned rank = 0;
    ForEachNode([&](ObjectNode* n) {
        if (n->doomed) return;
        for (Component* c : n->components) {
            StateOf(*c).order = rank++;
            if (StateOf(*c).info->hasUpdate) updateList_.push_back(c);
            if (StateOf(*c).info->hasLateUpdate) lateList_.push_back(c);
        }
    });
    orderDirty_ = false;
}

bool Scene::Receives(const Component& c) const {
    const auto& s = StateOf(c);
    return s.enabled && s.object->receiving;
}

void Scene::CreateIfDue(Component& c) {
    auto& s = StateOf(c);
    if (!Receives(c)) return;
    if (!s.created) {
        s.created = true;
        c.Create();
    }
    // Create() may have deactivated the object; the start queue re-checks before starting.
    if (!s.started && !s.startQueued) {
        s.startQueued = true;
        startQueue_.push_back(&c);
    }
}

void Scene::Begin() {
    Renumber();
    live_ = true;
    // Room for the longest activation there can be, so that showing or hiding a screen in play
    // never grows a list.
    for (int i = 0; i < 2; ++i) {
        activationScratch_.emplace_back();
        activationScratch_.back().reserve(nodes_.size());
    }
    // The creation pass: objects activated meanwhile get Create() at once (in SetActive), so the pass
    // skips what is already created and what was deactivated before its turn.
    for (Component* c : ComponentsInOrder())
        CreateIfDue(*c);
    FlushDestroys();
    RunStartPhase();
}

void Scene::PropagateActivation(ObjectNode* node, bool parentActive, std::vector<ObjectNode*>& activated,
                                std::vector<ObjectNode*>& deactivated) {
    bool now = parentActive && node->activeSelf;
    if (now != node->activeInHierarchy) {
        node->activeInHierarchy = now;
        node->receiving = now && !node->doomed;
        ++activityVersion_;
        (now ? activated : deactivated).push_back(node);
    }
    for (ObjectNode* child : node->children)
        PropagateActivation(child, now, activated, deactivated);
}

void Scene::SetActive(ObjectNode* node, bool active) {
    if (node->activeSelf == active) return;
    node->activeSelf = active;
    auto take = [this] {
        if (activationScratch_.empty()) return std::vector<ObjectNode*>();
        std::vector<ObjectNode*> list = std::move(activationScratch_.back());
        activationScratch_.pop_back();
        list.clear();
        return list;
    };
    std::vector<ObjectNode*> activated = take(), deactivated = take();
    PropagateActivation(node, node->parent ? node->parent->activeInHierarchy : true, activated, deactivated);
    for (ObjectNode* n : deactivated)
        EndRoutinesOf(n);
    if (live_) {
        if (orderDirty_) Renumber();
        for (ObjectNode* n : activated) {
            // Each component is re-checked: an earlier Create() in this walk may have deactivated it.
            for (size_t i = 0; i < n->components.size(); ++i)
                CreateIfDue(*n->components[i]);
        }
    }
    activationScratch_.push_back(std::move(activated));
    activationScratch_.push_back(std::move(deactivated));
}

void Scene::SetEnabled(Component& component, bool enabled) {
    auto& s = StateOf(component);
    if (s.enabled == enabled) return;
    s.enabled = enabled;
    if (enabled && live_) CreateIfDue(component);
}

void Scene::RunStartPhase() {
    if (orderDirty_) Renumber();
    // Starts may enable or activate more components; they start in a further round of the same phase.
    for (;;) {
        startBatch_.clear();
        for (Component* c : startQueue_) {
            if (Receives(*c) && !StateOf(*c).started) startBatch_.push_back(c);
        }
        if (startBatch_.empty()) break;
        std::sort(startBatch_.begin(), startBatch_.end(),
                  [](Component* a, Component* b) { return StateOf(*a).order < StateOf(*b).order; });
        for (Component* c : startBatch_) {
            auto& s = StateOf(*c);
            if (s.started || !Receives(*c)) continue;
            s.started = true;
            s.startQueued = false;
            c->Start();
        }
        std::erase_if(startQueue_, [](Component* c) { return StateOf(*c).started; });
        FlushDestroys();
    }
    // What stays queued waits for its object to be activated again.
    std::erase_if(startQueue_, [](Component* c) { return StateOf(*c).object->doomed; });
}

void Scene::RunUpdatePhase() {
    if (orderDirty_) Renumber();
    // Index loop: a component created during the phase is appended, and only joins from the next
    // phase on (it has not started yet anyway).
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        const auto& s = StateOf(*c);
        if (s.started && s.enabled && s.object->receiving) c->Update();
    }
    FlushDestroys();
}

void Scene::RunLateUpdatePhase() {
    if (orderDirty_) Renumber();
    const size_t n = lateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateList_[i];
        const auto& s = StateOf(*c);
        if (s.started && s.enabled && s.object->receiving) c->LateUpdate();
    }
    FlushDestroys();
}

void Scene::Destroy(ObjectNode* node) {
    if (node->doomed) return;
    std::vector<ObjectNode*> stack{node};
    while (!stack.empty()) {
        ObjectNode* n = stack.back();
        stack.pop_back();
        n->doomed = true;
        n->receiving = false;
        ++activityVersion_;
        stack.insert(stack.end(), n->children.begin(), n->children.end());
    }
    destroyQueue_.push_back(node);
}

void Scene::FlushDestroys() {
    if (destroyQueue_.empty()) return;
    std::vector<ObjectNode*> queue;
    queue.swap(destroyQueue_);
    for (ObjectNode* node : queue) {
        std::vector<ObjectNode*> stack{node};
        while (!stack.empty()) {
            ObjectNode* n = stack.back();
            stack.pop_back();
            n->activeInHierarchy = false;
            EndRoutinesOf(n);
            stack.insert(stack.end(), n->children.begin(), n->children.end());
        }
        auto& siblings = node->parent ? node->parent->children : roots_;
        std::erase(siblings, node);
        // The record itself stays until the scene unloads, so handles to it stay safe.
    }
    std::erase_if(startQueue_, [](Component* c) { return StateOf(*c).object->doomed; });
    orderDirty_ = true;
}

template <class Fn>
void Scene::SendToComponents(ObjectNode* receiver, Fn&& fn) {
    if (!receiver || !receiver->receiving) return;
    for (size_t i = 0; i < receiver->components.size(); ++i) {
        Component* c = receiver->components[i];
        // Each component is re-checked: an earlier one may have deactivated or destroyed the object.
        if (StateOf(*c).started && Receives(*c)) fn(*c);
    }
    FlushDestroys();
}

void Scene::SendTriggerEnter(ObjectNode* receiver, ObjectNode* other) {
    SendToComponents(receiver, [&](Component& c) { c.TriggerEnter(SceneObject(other)); });
}

void Scene::SendTriggerExit(ObjectNode* receiver, ObjectNode* other) {
    SendToComponents(receiver, [&](Component& c) { c.TriggerExit(SceneObject(other)); });
}

void Scene::SendCollisionBegin(ObjectNode* receiver, ObjectNode* other) {
    SendToComponents(receiver, [&](Component& c) { c.CollisionBegin(SceneObject(other)); });
}

void Scene::SendTap(ObjectNode* receiver) {
    SendToComponents(receiver, [&](Component& c) { c.Tap(); });
}

// ---- Routines --------------------------------------------------------------------------------

void Scene::AdoptRoutine(Component& owner, Routine::Handle handle, std::string_view name) {
    if (!handle) return;
    if (handle.done() || !StateOf(owner).object->receiving) {
        handle.destroy();
        return;
    }
    routines_.push_back({&owner, handle, std::string(name)});
}

void Scene::EndRoutine(RoutineRecord& record) {
    if (record.ended) return;
    record.ended = true;
    // A routine that ends itself (it deactivated its own object) is destroyed once it has suspended.
    if (!record.running) record.handle.destroy();
}

void Scene::EndRoutinesOf(ObjectNode* node) {
    for (RoutineRecord& r : routines_) {
        if (!r.ended && StateOf(*r.owner).object == node) EndRoutine(r);
    }
}

void Scene::RunRoutinePhase(long long frame, double gameTime) {
    // Routines started during this phase have run to their first wait already; they wait at least
    // until the next frame, so the snapshot of the count is enough.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].ended) continue;
        auto& promise = routines_[i].handle.promise();
        if (promise.waitFrame >= frame) continue;
        // The tolerance absorbs rounding of summed frame times (180 frames of 1/60 s make 3 s).
        if (promise.wait == Routine::promise_type::Wait::Seconds && gameTime + 1e-6 < promise.resumeAt) {
            continue;
        }
        routines_[i].running = true;
        Routine::Handle h = routines_[i].handle;
        h.resume();
        // Starting routines may have grown the vector: index again.
        RoutineRecord& record = routines_[i];
        record.running = false;
        if (record.ended || h.done()) {
            record.ended = true;
            h.destroy();
        }
        FlushDestroys();
    }
    std::erase_if(routines_, [](const RoutineRecord& r) { return r.ended; });
}

std::vector<std::string> Scene::RoutineNames(const Component& owner) const {
    std::vector<std::string> names;
    for (const RoutineRecord& r : routines_) {
        if (!r.ended && r.owner == &owner) names.push_back(r.name.empty() ? "(routine)" : r.name);
    }
    return names;
}

size_t Scene::routineCount() const {
    return std::count_if(routines_.begin(), routines_.end(), [](const RoutineRecord& r) { return !r.ended; });
}

}  // namespace cd
