// The Component base of core/: enabling, its class name and adopting its routines.
#include "core/Component.h"
#include "core/ComponentClass.h"
#include "engine/Scene.h"

namespace cd {

// An attached component changes state through its scene; a detached one has no scene to go
// through, so just the flag is stored.
void Component::SetEnabled(bool enabled) {
    if (state_.object) {
        state_.object->scene->SetEnabled(*this, enabled);
    } else {
        state_.enabled = enabled;
    }
}
bool Component::isActiveAndEnabled() const {
    return state_.enabled && state_.object && state_.object->receiving;
}
std::string_view Component::className() const {
    return state_.info ? std::string_view(state_.info->name) : "";
}
// Release hands the coroutine over to this function, so it must either pass the handle to the
// scene or destroy it. Without an object no scene could run it, and its frame would leak.
void Component::StartRoutine(Routine routine, std::string_view name) {
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    if (!state_.object) {
        handle.destroy();
        return;
    }
    state_.object->scene->AdoptRoutine(*this, handle, name);
}

}  // namespace cd
