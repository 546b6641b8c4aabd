#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Log.h"

namespace cd {

std::string_view FormatFloat(float value, char (&buffer)[32]) {
    int n = std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return std::string_view(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string_view FormatClock(float seconds, char (&buffer)[32]) {
    // A clock longer than a day is no clock a level sets; the cap keeps the digits within the buffer.
    constexpr double kLongest = 24.0 * 3600.0;
    const double shown =
        std::isnan(seconds) ? 0.0 : std::clamp(std::ceil(static_cast<double>(seconds)), 0.0, kLongest);
    const long long whole = static_cast<long long>(shown);
    int n = std::snprintf(buffer, sizeof buffer, "%lld:%02lld", whole / 60, whole % 60);
    return std::string_view(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string_view FormatInt(long long value, char (&buffer)[32]) {
    int n = std::snprintf(buffer, sizeof buffer, "%lld", value);
    return std::string_view(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

}  // namespace cd
