// The engine's way into the lifecycle state that every Component carries.
#pragma once

#include "core/Component.h"

namespace cd::engine {

struct ComponentAccess {
    static Component::State& State(Component& c) { return c.state_; }
    static const Component::State& State(const Component& c) { return c.state_; }
};

inline auto& StateOf(Component& c) {
    return ComponentAccess::State(c);
}
inline const auto& StateOf(const Component& c) {
    return ComponentAccess::State(c);
}

}  // namespace cd::engine
