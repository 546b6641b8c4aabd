// What the implementations of core/'s interfaces reach through: the running game's runtime.
#pragma once

#include <string>

#include "engine/Runtime.h"

namespace cd::coreapi {

inline Runtime& rt() {
    return Runtime::Current();
}

/// The text of a handle without its object or part.
inline const std::string kEmpty;

}  // namespace cd::coreapi
