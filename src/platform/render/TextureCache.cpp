/*
 * Turns a texture name into a GL texture, loading it at the first Get and keeping the answer in
 * textures_ for later calls. Get checks the name before Find makes a path of it, and UploadTexture
 * then sends the image with its smaller levels. Get and the destructor call GL, so the context
 * must be current for both.
 */
#include "platform/render/TextureCache.h"

#include "engine/ModelMeshes.h"

#include "platform/render/MipChain.h"
#include "platform/render/PngFile.h"

namespace cd {

bool IsTextureName(std::string_view name) {
    return IsAssetName(name);
}

GLuint UploadTexture(const RgbaImage& image, GLint wrap) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // The level is raised before use, so the first smaller image becomes level 1. The mipmap
    // filter below needs a full chain: a 4x4 image needs 2x2 and 1x1 as well, or the texture is
    // incomplete.
    int level = 0;
    for (const RgbaImage& smaller : SmallerLevels(image))
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, smaller.width, smaller.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, smaller.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

TextureCache::TextureCache(std::vector<std::filesystem::path> folders,
                           std::function<void(std::string_view)> report)
    : folders_(std::move(folders)), report_(std::move(report)) {}

TextureCache::~TextureCache() {
    for (auto& [name, id] : textures_) {
        if (id) glDeleteTextures(1, &id);
    }
}

bool TextureCache::Find(std::string_view name, RgbaImage* image, std::string* error) const {
    for (const std::filesystem::path& folder : folders_) {
        const std::filesystem::path file = folder / (std::string(name) + ".png");
        // The first folder that has the file decides: if that file cannot be read, later folders
        // are not tried.
        if (std::filesystem::exists(file)) return ReadPng(file, image, error);
    }
    *error = "there is no " + std::string(name) + ".png";
    return false;
}

GLuint TextureCache::Get(std::string_view name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    GLuint id = 0;
    RgbaImage image;
    std::string error;
    if (!IsTextureName(name)) {
        report_("texture \"" + std::string(name) + "\": a texture name is letters, digits, '_' and '-'");
    } else if (!Find(name, &image, &error)) {
        report_("texture \"" + std::string(name) + "\" is drawn as its colour: " + error);
    } else {
        id = UploadTexture(image, GL_REPEAT);
    }
    // A failure is stored as 0 as well, so later calls neither search the disk nor report again.
    textures_.emplace(std::string(name), id);
    return id;
}

}  // namespace cd
