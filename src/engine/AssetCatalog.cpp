/*
 * Builds one ClipData per key of the catalogue's "clips" object and finds it again by a linear
 * search for the exact name. Load empties the list first, so pointers from an earlier FindClip end
 * there.
 */
#include "engine/AssetCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace cd {

bool AssetCatalog::Load(const std::filesystem::path& assetsDir, const std::filesystem::path& generatedDir,
                        std::string* error) {
    clips_.clear();
    const std::filesystem::path file = assetsDir / "sounds" / "catalog.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken text comes back as a discarded value, tested below.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
        *error = file.string() + ": expected {\"clips\": {\"name\": {...}, ...}}";
        return false;
    }
    for (const auto& [name, recipe] : doc["clips"].items()) {
        // Held on the heap, so a clip keeps its address while the vector grows.
        auto clip = std::make_unique<ClipData>();
        clip->name = name;
        clip->file = generatedDir / "sounds" / (name + ".wav");
        clips_.push_back(std::move(clip));
    }
    return true;
}

const ClipData* AssetCatalog::FindClip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c->name == name) return c.get();
    }
    return nullptr;
}

}  // namespace cd
