// Reading the values of a script line from a word on: numbers (`N`, `REF.Field`, followed by any
// `+ N` or `- N`), texts (`"TEXT"` or `REF.Field`), field values as the scene files write them, and
// true/false. A value that names a field is read through the session's loaded scene.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/ComponentClass.h"
#include "platform/automation/ScriptSession.h"

namespace cd {

class ScriptArguments {
  public:
    /// Reads `line` from word `at` on.
    ScriptArguments(ScriptSession& session, const ScriptLine& line, size_t at)
        : session_(session), t_(line), at_(at) {}

    /// True while words are left to read.
    bool more() const { return at_ < t_.size(); }

    /// A finite number ("nan", "inf" and numbers beyond a double are refused).
    double Number();
    /// A number from `least` to `most`.
    double Number(double least, double most);
    /// Three numbers, X Y Z, read in that order, each within ten thousand kilometres.
    Vec3 Vector();
    std::string Text();
    nlohmann::json FieldValue();
    /// A value written for a field: as FieldValue, with "@path" read as the path of a reference.
    nlohmann::json FieldValueFor(const FieldInfo& field);
    /// true or false at word `at` (it does not move the reading on).
    bool Bool(size_t at) const;

  private:
    double Term(const Token& token);

    ScriptSession& session_;
    const ScriptLine& t_;
    size_t at_;
};

}  // namespace cd
