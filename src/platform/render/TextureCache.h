// The textures materials and images name, loaded once: generated/textures/<name>.png (made at build
// time from assets/textures/catalog.json), else assets/textures/<name>.png. A name is
// letters, digits, '_' and '-' only, so scene data can never point the game at another file. A texture
// that is missing or broken is reported once and drawn as its colour.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Gl.h"
#include "platform/render/PngFile.h"

namespace cd {

class TextureCache {
  public:
    /// `folders` in the order they are searched.
    TextureCache(std::vector<std::filesystem::path> folders, std::function<void(std::string_view)> report);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture, or 0 when there is none by that name.
    GLuint Get(std::string_view name);

  private:
    bool Find(std::string_view name, RgbaImage* image, std::string* error) const;

    std::vector<std::filesystem::path> folders_;
    std::function<void(std::string_view)> report_;
    std::map<std::string, GLuint, std::less<>> textures_;
};

/// Whether a texture name is one the cache will look for.
bool IsTextureName(std::string_view name);

/// A new mipmapped texture of the image, wrapping with `wrap` (GL_REPEAT, GL_CLAMP_TO_EDGE).
GLuint UploadTexture(const RgbaImage& image, GLint wrap);

}  // namespace cd
