// Every registered component class, by name. Classes register themselves during static
// initialisation (CD_REGISTER_COMPONENT in core/ComponentClass.h).
#pragma once

#include <string_view>

#include "core/ComponentClass.h"

namespace cd {

class ComponentRegistry {
  public:
    static const ClassInfo* Find(std::string_view name);
};

}  // namespace cd
