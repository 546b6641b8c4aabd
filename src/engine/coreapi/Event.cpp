// Bound events of core/Event.h: calling the operations a scene bound to a button or field.
#include "core/Event.h"
#include "core/ComponentClass.h"
#include "engine/ComponentAccess.h"
#include "engine/ObjectNode.h"

namespace cd {

void Event::Invoke() const {
    // A copy: an operation may change the scene, even this event's owner.
    const std::vector<EventTarget> bound = targets;
    for (const EventTarget& t : bound) {
        if (!t.object || t.object->doomed) continue;
        for (Component* c : t.object->components) {
            if (engine::StateOf(*c).info == t.cls) {
                t.operation->call(*c, t.argument);
                break;
            }
        }
    }
}

}  // namespace cd
