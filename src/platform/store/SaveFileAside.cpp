/*
 * Gives a database file and its companions a new, unused name built from the local time. MoveAside
 * picks the name once, renames the main file first and then those companions that exist, and stops
 * at the first error.
 */
#include "platform/store/SaveFileAside.h"

#include <ctime>
#include <system_error>

namespace cd {
namespace {

// SQLite finds a database's log and shared-memory index by these suffixes. They move with the main
// file: a log left behind would be replayed into the fresh store.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// The link itself is examined, not its target, so a dangling link still counts as a taken name. A
// name that cannot be examined counts as absent.
bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found && !ec;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
    return text;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::string base = ".corrupt-" + Timestamp();
    std::filesystem::path aside = WithSuffix(file, base);
    // A rename can replace an existing file, so a second move within the same second must get
    // another name, ending in "-2".
    for (int n = 2; Exists(aside) || Exists(WithSuffix(aside, "-wal")); ++n)
        aside = WithSuffix(file, base + "-" + std::to_string(n));
    return aside;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error) {
    std::filesystem::path aside = FreeAsideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    // The suffix stays last in the new name, so SQLite still finds the log beside the moved
    // database.
    for (const char* suffix : kCompanions) {
        if (ec) break;
        const std::filesystem::path companion = WithSuffix(file, suffix);
        if (Exists(companion)) std::filesystem::rename(companion, WithSuffix(aside, suffix), ec);
    }
    if (ec) {
        *error = ec.message();
        return {};
    }
    return aside;
}

}  // namespace cd
