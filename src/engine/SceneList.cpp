/*
 * Loads the ordered scene list and converts between positions, names and file paths. Load checks
 * each entry before storing it, so names_ holds distinct plain names, and the lookups work on that
 * list. A Load that fails midway keeps the names stored before the bad entry.
 */
#include "engine/SceneList.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace cd {

// Explicit ASCII ranges keep the result independent of the locale. Dots and slashes are refused,
// so "Level_2" passes while "../x" cannot lead a path out of the scenes folder.
bool SceneList::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char ch : name) {
        bool ok =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        if (!ok) return false;
    }
    return true;
}

bool SceneList::Load(const std::filesystem::path& scenesDir, std::string* error) {
    dir_ = scenesDir;
    names_.clear();
    const std::filesystem::path file = scenesDir / "scenes.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = file.string() + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON gives a discarded value, which the next check tests
    // first.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        *error = file.string() + ": expected {\"scenes\": [\"Name\", ...]}";
        return false;
    }
    for (const auto& entry : doc["scenes"]) {
        if (!entry.is_string() || !IsPlainName(entry.get<std::string>())) {
            *error =
                file.string() + ": scene names are letters, digits and underscores, found " + entry.dump();
            return false;
        }
        if (PositionOf(entry.get<std::string>())) {
            *error = file.string() + ": scene \"" + entry.get<std::string>() + "\" is listed twice";
            return false;
        }
        names_.push_back(entry.get<std::string>());
    }
    if (names_.empty()) {
        *error = file.string() + ": the list is empty";
        return false;
    }
    return true;
}

std::optional<int> SceneList::PositionOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

// The position must lie between 0 and size() - 1.
std::filesystem::path SceneList::FileOf(int position) const {
    return dir_ / (names_[position] + ".json");
}

}  // namespace cd
