// The textures materials and images name, loaded once from assets/textures/<name>.png. A name is
// letters, digits, '_' and '-' only, so scene data can never point the game at another file. A texture
// that is missing or broken is reported once and drawn as its colour.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/Gl.h"

namespace cd {

class TextureCache {
  public:
    explicit TextureCache(std::filesystem::path folder, std::function<void(std::string_view)> report);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture, or 0 when there is none by that name.
    GLuint Get(std::string_view name);

  private:
    std::filesystem::path folder_;
    std::function<void(std::string_view)> report_;
    std::map<std::string, GLuint, std::less<>> textures_;
};

/// Whether a texture name is one the cache will look for.
bool IsTextureName(std::string_view name);

}  // namespace cd
