// The place in a scene file that a refusal names, and the refusal itself. Readers throw a
// SceneFailure at the first thing wrong; the loader catches it once and reports it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scenefile/SceneData.h"

namespace cd {

struct SceneFailure {
    SceneError error;
};

/// The file, the object's path ("" for the file as a whole) and the field ("" for the whole object).
/// It refers to the strings it is made from, so it lives no longer than they do.
struct Where {
    const std::string& file;
    const std::string& object;
    std::string field;

    [[noreturn]] void Fail(std::string what) const;
    /// The key `key` of this field ("mesh" then "mesh.shape").
    Where Key(std::string_view key) const;
    /// Entry `index` of this list field ("ui.onClick[2]").
    Where Index(size_t index) const;
};

}  // namespace cd
