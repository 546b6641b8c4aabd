/*
 * Works out the player's pictures folder in two steps: one function gathers the environment and
 * the text of user-dirs.dirs, the other decides from those values alone, without touching the
 * environment or the disk. An unset variable, an empty one and an unreadable file all arrive as
 * empty text, which is what makes the choice fall through to the next source. The result is only a
 * path: nothing here creates it or checks that it exists.
 */
#include "platform/app/UserFolders.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace cd {

namespace {

namespace fs = std::filesystem;

// With home /home/u, "$HOME/Pics" gives /home/u/Pics. "$HOMEPics" matches neither test and becomes
// a plain name below home.
fs::path Expanded(const fs::path& home, std::string_view value) {
    if (value == "$HOME") return home;
    if (value.starts_with("$HOME/")) return home / fs::path(std::string(value.substr(6)));
    const fs::path path{std::string(value)};
    return path.is_absolute() ? path : home / path;
}

/// The value of `XDG_PICTURES_DIR="..."` in a user-dirs.dirs file, "" when there is none.
std::string_view PicturesLine(std::string_view file) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    while (!file.empty()) {
        const size_t end = std::min(file.find('\n'), file.size());
        std::string_view line = file.substr(0, end);
        // The last line may lack a newline; the cap keeps the step from running past the end of
        // the text.
        file.remove_prefix(std::min(end + 1, file.size()));
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            line = line.substr(1, line.size() - 2);
        return line;
    }
    return {};
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path PicturesDirFrom(const fs::path& home, std::string_view environment, std::string_view userDirsFile) {
    if (!environment.empty()) return Expanded(home, environment);
    const std::string_view line = PicturesLine(userDirsFile);
    if (!line.empty()) {
        fs::path named = Expanded(home, line).lexically_normal();
        // "$HOME/" expands to "/home/u/", which has no file name; dropping the trailing slash lets
        // it compare equal to home.
        if (!named.has_filename()) named = named.parent_path();
        // A line naming home itself means the desktop has no pictures folder: keep them apart anyway.
        if (named != home.lexically_normal()) return named;
    }
    return home / "Pictures";
}

fs::path PicturesDir() {
    const fs::path home =
        Environment("HOME").empty() ? fs::temp_directory_path() : fs::path(Environment("HOME"));
    const std::string configHome = Environment("XDG_CONFIG_HOME");
    const fs::path config = configHome.empty() ? home / ".config" : fs::path(configHome);
    std::ifstream in(config / "user-dirs.dirs");
    std::ostringstream contents;
    contents << in.rdbuf();
    return PicturesDirFrom(home, Environment("XDG_PICTURES_DIR"), contents.str());
}

}  // namespace cd
