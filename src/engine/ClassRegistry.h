// Every registered component class, by name.
#pragma once

#include <string_view>
#include <vector>

#include "core/ComponentClass.h"

namespace cd {

class ClassRegistry {
  public:
    static const ClassInfo* Find(std::string_view name);
};

}  // namespace cd
