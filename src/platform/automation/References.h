// References of automation scripts to the loaded scene:
//   Class              the one component of that class (with several, the one whose object is active
//                      in the hierarchy, if exactly one is)
//   @path/to/object    an object by its path from the scene root
//   REF.Field[i]       the value or object held in a field (on an object: the first component that
//                      has the field)
//   REF/Child          a child object by name
//   REF//Class         the one component of that class on REF's object or below it
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/ComponentClass.h"
#include "engine/Scene.h"

namespace cd {

// clang-tidy sees nlohmann::json's implicit members as throwing; they do not.
struct Resolved {  // NOLINT(bugprone-exception-escape)
    enum class Kind { Object, Component, Value };
    Kind kind = Kind::Object;
    ObjectNode* object = nullptr;      ///< the object (for a component: its object)
    Component* component = nullptr;    ///< for components, and the owner of a value
    const FieldInfo* field = nullptr;  ///< for values: the field read last
    nlohmann::json value;              ///< for values
};

class ReferenceResolver {
  public:
    explicit ReferenceResolver(Scene& scene) : scene_(scene) {}
    /// False with `error` describing what could not be found (and the candidates, if ambiguous).
    bool Resolve(std::string_view text, Resolved* out, std::string* error) const;
    /// Splits "REF.Name" into the reference and its last name, for operations and fields.
    static bool SplitLast(std::string_view text, std::string_view* ref, std::string_view* name);

  private:
    bool Base(std::string_view& text, Resolved* out, std::string* error) const;
    bool OneOfClass(const std::vector<Component*>& candidates, std::string_view cls, Resolved* out,
                    std::string* error) const;
    Scene& scene_;
};

}  // namespace cd
