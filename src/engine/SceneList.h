// The ordered list of the game's scenes (scenes/scenes.json). Position 0 is the first scene. A scene's
// file is scenes/<name>.json; only names from this list ever become paths.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cd {

class SceneList {
  public:
    /// Reads the list; on failure returns false with a message naming the file and what is wrong.
    bool Load(const std::filesystem::path& scenesDir, std::string* error);

    int size() const { return static_cast<int>(names_.size()); }
    const std::string& name(int position) const { return names_[position]; }
    std::optional<int> PositionOf(std::string_view name) const;
    std::filesystem::path FileOf(int position) const;
    const std::filesystem::path& directory() const { return dir_; }

    /// Letters, digits and underscores only: what a scene or prefab name may hold.
    static bool IsPlainName(std::string_view name);

  private:
    std::filesystem::path dir_;
    std::vector<std::string> names_;
};

}  // namespace cd
