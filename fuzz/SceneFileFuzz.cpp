// The scene loader on any bytes: it refuses them with a SceneError or reads them, and nothing else
// (no exception, no crash, no sanitizer report). The input is written as a scene beside the real
// prefabs, so that instances of them are expanded as the game's own scenes expand them.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AssetCatalog.h"
#include "engine/SceneList.h"
#include "engine/SceneLoader.h"

namespace {

struct Loader {
    std::filesystem::path scene;
    cd::SceneList list;
    cd::AssetCatalog assets;
    cd::SceneLoader loader{list, assets};

    Loader() {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("citydrive-fuzz-scene-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::error_code ignored;
        std::filesystem::create_directory_symlink(
            std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "scenes/prefabs", dir / "prefabs", ignored);
        scene = dir / "Fuzz.json";
        std::string error;
        if (!assets.Load(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets", CITYDRIVE_GENERATED_DIR,
                         &error))
            std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Loader& l = *new Loader;
    {
        std::ofstream out(l.scene, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    cd::SceneError error;
    std::unique_ptr<cd::SceneData> read = l.loader.ReadFile(l.scene, "Fuzz", &error);
    // A refusal names the file; a scene read has its objects counted.
    if (!read && error.file != l.scene.string()) std::abort();
    return 0;
}
