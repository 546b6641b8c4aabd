// A damaged save file is never deleted: the player or support may still recover something from it.
#pragma once

#include <filesystem>
#include <string>

namespace cd {

/// Renames `file` and its -wal and -shm companions to "<file>.corrupt-YYYY-MM-DD-HHMMSS" (local
/// time; "-2", "-3"... appended if that name is taken), so a fresh store can start in its place.
/// Returns the new path of the main file, or an empty path with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error);

}  // namespace cd
