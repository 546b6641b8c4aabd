// Parsing JSON from files and scripts that may be hostile: a bound on nesting keeps every reader
// that walks the value by recursion inside the stack, and a number beyond a double's range is a
// refusal, not an exception.
#pragma once

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace cd {

/// One list or object on the way from the top to a refused value.
struct JsonStep {
    bool list = false;
    std::string at;  ///< the key, or the position in the list, of the next step (or of the value)
    /// What an object said of itself before the refused value: its "name", "prefab" and "class".
    std::string name, prefab, cls;
};

/// Why a text was not taken, and where.
struct JsonRefusal {
    enum class Kind { Syntax, NumberOutOfRange, TooDeep };
    Kind kind = Kind::Syntax;
    size_t byte = 0;     ///< offset at which the parser stopped; 0 when not known (TooDeep, above `largest`)
    std::string token;   ///< the number, for NumberOutOfRange
    double largest = 0;  ///< the largest magnitude taken, for NumberOutOfRange
    std::vector<JsonStep> path;
};

/// The JSON of `text`, or a discarded value with `refusal` filled in when it is malformed, holds a
/// number beyond a double's range or of a magnitude above `largest` (a float's, for values that
/// become floats), or nests lists and objects deeper than `maxDepth`.
nlohmann::json ParseBoundedJson(std::string_view text, size_t maxDepth, JsonRefusal* refusal,
                                double largest = std::numeric_limits<double>::max());

/// "line L, column C" of a byte offset in `text`, counted from 1.
std::string LineAndColumn(std::string_view text, size_t byte);

/// A short sentence for a refusal, without its place ("lists and objects nest deeper than 100 levels").
std::string Describe(const JsonRefusal& refusal, size_t maxDepth);

}  // namespace cd
