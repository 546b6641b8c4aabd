#include <cstdio>

#include "core/Log.h"

namespace cd {

std::string_view FormatFloat(float value, char (&buffer)[32]) {
    int n = std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return std::string_view(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string_view FormatInt(long long value, char (&buffer)[32]) {
    int n = std::snprintf(buffer, sizeof buffer, "%lld", value);
    return std::string_view(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

}  // namespace cd
