// The in-memory copy of the saved state: a map from exact key bytes to values. The hash and the
// comparison are transparent, so a lookup by string_view never builds a std::string; that is what
// keeps per-frame reads free of allocations.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cd {

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

/// Nodes never move, so a reference to a value stays valid while other keys are added.
template <class Value>
using KeyMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

}  // namespace cd
