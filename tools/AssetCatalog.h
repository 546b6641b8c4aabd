// The shared frame of our asset generators: `TOOL CATALOG.json OUT_DIR`, the catalogue's table under
// `key`, and one call per recipe that writes its file. A bad catalogue or recipe stops the build with
// a message naming the file and the entry.
#pragma once

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace cd::tools {

/// Runs `make(name, recipe, outDir, &error)` for every entry of the table `key`; the exit code of main.
/// It may throw (a folder that cannot be made); GenerateCatalog reports that.
inline int WriteCatalog(int argc, char** argv, const char* tool, const char* key,
                        const std::function<bool(const std::string&, const nlohmann::json&,
                                                 const std::filesystem::path&, std::string*)>& make) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CATALOG.json OUT_DIR\n", tool);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.contains(key) || !doc[key].is_object()) {
        std::fprintf(stderr, "%s: expected {\"%s\": {\"name\": {...}, ...}}\n", argv[1], key);
        return 1;
    }
    const std::filesystem::path outDir = argv[2];
    std::filesystem::create_directories(outDir);
    for (const auto& [name, recipe] : doc[key].items()) {
        std::string error = recipe.is_object() ? "" : "\"" + name + "\" is not an object";
        if (!error.empty() || !make(name, recipe, outDir, &error)) {
            std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
            return 1;
        }
    }
    return 0;
}

/// WriteCatalog for main: whatever goes wrong ends in a message and exit code 1.
inline int GenerateCatalog(int argc, char** argv, const char* tool, const char* key,
                           const std::function<bool(const std::string&, const nlohmann::json&,
                                                    const std::filesystem::path&, std::string*)>& make) {
    // A recipe the generator cannot make, or a folder it cannot write, ends the build with a message.
    try {
        return WriteCatalog(argc, argv, tool, key, make);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", tool, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: failed\n", tool);
    }
    return 1;
}

}  // namespace cd::tools
