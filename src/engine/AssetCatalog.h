// The sound clips the scenes may name. assets/sounds/catalog.json lists every clip once, with the
// recipe our sound generator turns into assets/sounds/<name>.wav at build time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cd {

struct ClipData {
    std::string name;
    std::filesystem::path file;  ///< the generated sound file; may be absent in headless runs
};

class AssetCatalog {
  public:
    /// Reads the clip list; a missing catalogue is an empty one, a broken one is an error.
    bool Load(const std::filesystem::path& assetsDir, const std::filesystem::path& generatedDir,
              std::string* error);
    const ClipData* FindClip(std::string_view name) const;
    const std::vector<std::unique_ptr<ClipData>>& clips() const { return clips_; }

  private:
    std::vector<std::unique_ptr<ClipData>> clips_;
};

}  // namespace cd
