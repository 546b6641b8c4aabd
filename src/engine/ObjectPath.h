// Object paths: the names from the scene root down, joined by '/' ("Canvas/Menu/Basla"). A name never
// holds '/', so a path splits back into its names. Scene files may also write a path relative to the
// object that holds it ("./Child", "../Sibling", ".").
#pragma once

#include <string>
#include <string_view>

namespace cd {

/// `name` below `parent`; a root's path is its name.
std::string JoinPath(std::string_view parent, std::string_view name);

/// Removes the first name from `path` (and the '/' after it) and returns it.
std::string_view TakeFirstName(std::string_view& path);

/// True when `ref` is written relative to the object holding it: ".", "..", "./..." or "../...".
bool IsRelativePath(std::string_view ref);

/// The path from the root that `ref` names from the object at `from`: relative ones climb from `from`,
/// others are taken as they are. False when `ref` climbs above the scene root.
bool AbsolutePath(std::string_view from, std::string_view ref, std::string* absolute);

}  // namespace cd
