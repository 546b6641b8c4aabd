// The commands and expectations of automation scripts, one row each. A row is chosen by its name,
// the first words of a line ("frames", "set int", "expect label"); a line with fewer than `words`
// words is refused with the row's usage. docs/automation.md documents every row with that same usage
// (a test holds the two together), so adding a command is one row, one handler and one line there.
#pragma once

#include <span>
#include <string_view>

#include "platform/automation/ScriptSession.h"

namespace cd {

struct ScriptCommand {
    std::string_view name;
    size_t words;
    std::string_view usage;
    void (*handler)(ScriptSession& session, const ScriptLine& t);
};

std::span<const ScriptCommand> ScriptCommands();
/// The rows of `expect`: their names begin with "expect ".
std::span<const ScriptCommand> ScriptExpectations();

/// The row of `table` whose name the line begins with, or null.
const ScriptCommand* FindScriptCommand(std::span<const ScriptCommand> table, const ScriptLine& t);

/// Prints an object's state: active flags, transform, components, their fields and routines.
void DumpObject(ScriptSession& session, ObjectNode* node);

}  // namespace cd
