// A list of operations bound in the scene, called together: a button's click, or a component's own
// hook ("when the picker is hidden, call LoadingBar.Load 1"). A component calls operations of other
// components through it without depending on their classes.
#pragma once

#include <string>
#include <vector>

namespace cd {

struct ObjectNode;
struct ClassInfo;
struct OperationInfo;

struct EventTarget {
    ObjectNode* object = nullptr;
    const ClassInfo* cls = nullptr;
    const OperationInfo* operation = nullptr;
    std::string argument;
};

class Event {
  public:
    /// Calls every bound operation in order, on the first component of its class on its object.
    /// Bindings whose object has been destroyed are skipped.
    void Invoke() const;
    bool empty() const { return targets.empty(); }

    std::vector<EventTarget> targets;
};

}  // namespace cd
