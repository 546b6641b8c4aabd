#include "platform/render/TextureCache.h"

#include "platform/render/PngFile.h"

namespace cd {

bool IsTextureName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

TextureCache::TextureCache(std::filesystem::path folder, std::function<void(std::string_view)> report)
    : folder_(std::move(folder)), report_(std::move(report)) {}

TextureCache::~TextureCache() {
    for (auto& [name, id] : textures_) {
        if (id) glDeleteTextures(1, &id);
    }
}

GLuint TextureCache::Get(std::string_view name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    GLuint id = 0;
    RgbaImage image;
    std::string error;
    if (!IsTextureName(name)) {
        report_("texture \"" + std::string(name) + "\": a texture name is letters, digits, '_' and '-'");
    } else if (!ReadPng(folder_ / (std::string(name) + ".png"), &image, &error)) {
        report_("texture \"" + std::string(name) + "\" is drawn as its colour: " + error);
    } else {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    textures_.emplace(std::string(name), id);
    return id;
}

}  // namespace cd
