// The lock rule of the two level lists (city missions, parking missions): the entry of a level whose
// lock key reads 0, or was never written, is hidden; any other value leaves the entry as the scene
// set it. The rule never shows an entry.
#pragma once

#include <array>
#include <string_view>

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneObject.h"

namespace cd {

/// `lockKey(n)` names the lock key of level n (keys::GorevKilit, keys::ParkGorevKilit); levels are
/// visited from 1 to 30, each key read once.
inline void HideLockedEntries(const std::array<SceneObject, keys::kLevelCount>& entries,
                              std::string_view (*lockKey)(int)) {
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        if (SavedState::ReadInt(lockKey(n)) == 0) entries[n - 1].SetActive(false);
    }
}

}  // namespace cd
