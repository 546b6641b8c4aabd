// The rendered cost of a city-sized frame at 1280x720 at quality levels 0, 3 and 5, with the draw
// calls per frame: the game's city ("Sehir", seen from its vehicle camera after a second of free
// drive) and a larger synthetic one made in code. It needs a display (Mesa's llvmpipe under Xvfb on a machine
// without a GPU):
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/citydrive_bench_render
//   ... citydrive_bench_render --pictures DIR   also writes DIR/{city,synthetic_city}_quality_N.png
//                                                of levels 0, 3 and 5 at their presets' far clip
//   ... citydrive_bench_render --cars DIR       writes portraits of the eight cars and exits
//
// "Level" runs hold the far clipping distance at 700 m to compare the levels alone; "Preset" runs
// use the game's presets (low: level 0 and 100 m, medium: 3 and 200 m, high: 5 and 700 m), as the
// city runs do.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CarPortraits.h"
#include "SyntheticCity.h"
#include "platform/app/GameHost.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/render/Gl.h"
#include "platform/render/PngFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WindowPixels.h"
#include "platform/vehicle/VehicleSystem.h"

namespace cd::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kBlocks = 14;  ///< 14 x 14 blocks: about 730 m across, some 13 000 meshes

struct Display {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<Scene> city;
    CityCounts counts;
    // The game's city, loaded as the game loads it.
    std::filesystem::path saveDir;
    BulletPhysics physics;
    VehicleSystem vehicles;
    std::unique_ptr<GameHost> game;
};

constexpr float kPresetFar[] = {100.0f, 0, 0, 200.0f, 0, 700.0f};

Display* g_display = nullptr;

bool OpenDisplay(Display& d) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    d.window = SDL_CreateWindow("citydrive_bench_render", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!d.window) return false;
    d.context = SDL_GL_CreateContext(d.window);
    if (!d.context) return false;
    SDL_GL_SetSwapInterval(0);
    d.textures = std::make_unique<TextureCache>(
        std::vector<std::filesystem::path>{std::filesystem::path(CITYDRIVE_GENERATED_DIR) / "textures",
                                           std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/textures"},
        [](std::string_view line) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
    d.renderer = std::make_unique<SceneRenderer>(
        *d.textures, std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets/models",
        [](std::string_view line) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
    std::string error;
    if (!d.renderer->Init(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    d.city = BuildSyntheticCity(kBlocks, 700.0f, &d.counts);

    std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    d.saveDir = pattern;
    HostOptions host;
    host.paths = {std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "scenes",
                  std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "assets", CITYDRIVE_GENERATED_DIR};
    host.saveDir = d.saveDir;
    host.echoLog = false;
    host.deterministic = true;
    d.physics.SetStepHook(&d.vehicles);
    host.physics = &d.physics;
    host.vehicle = &d.vehicles;
    d.game = std::make_unique<GameHost>(host);
    if (!d.game->Start(&error) || !d.game->runtime().LoadSceneNow("Sehir", &error)) {
        std::fprintf(stderr, "the city did not load: %s\n", error.c_str());
        return false;
    }
    for (int i = 0; i < 60; ++i)
        d.game->Frame(1.0f / 60.0f);
    return true;
}

/// The far clipping distance of the cameras that can be the view (not the minimap's).
void SetFarClip(Scene& scene, float farClip) {
    scene.ForEachNode([farClip](ObjectNode* node) {
        if (node->camera && node->camera->viewport == Vec4(0, 0, 1, 1)) node->camera->farClip = farClip;
    });
}

int MeshCount(const Scene& scene) {
    int count = 0;
    scene.ForEachNode([&count](ObjectNode* node) { count += node->mesh && node->activeInHierarchy ? 1 : 0; });
    return count;
}

void Render(benchmark::State& state, Scene& scene, int level, float farClip) {
    Display& d = *g_display;
    SetFarClip(scene, farClip);
    DrawStats stats;
    for (auto _ : state) {
        FrameDrawStats() = {};
        d.renderer->Draw(&scene, {kWidth, kHeight}, level);
        glFinish();
        stats = FrameDrawStats();
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["triangles"] = stats.triangles;
    state.counters["meshes"] = MeshCount(scene);
}

void BM_RenderGameCityPreset(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Render(state, *g_display->game->runtime().scene(), level, kPresetFar[level]);
}
BENCHMARK(BM_RenderGameCityPreset)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_RenderGameCityLevel(benchmark::State& state) {
    Render(state, *g_display->game->runtime().scene(), static_cast<int>(state.range(0)), 700.0f);
}
BENCHMARK(BM_RenderGameCityLevel)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

/// The shown meshes of the player's cars, hidden for a while (the minimap camera that rides on the
/// car stays, so that only the car's own drawing is left out).
void HideMeshesBelow(Scene& scene, ObjectNode* node, std::vector<ObjectNode*>* hidden) {
    for (ObjectNode* child : node->children) {
        if (!child->activeSelf) continue;
        if (child->mesh) {
            scene.SetActive(child, false);
            hidden->push_back(child);
        } else {
            HideMeshesBelow(scene, child, hidden);
        }
    }
}

/// The presets again with the player's car hidden: what the car itself costs, under the same load.
void BM_RenderGameCityPresetWithoutCar(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Scene& scene = *g_display->game->runtime().scene();
    std::vector<ObjectNode*> hidden;
    if (ObjectNode* cars = scene.FindPath("Araba")) HideMeshesBelow(scene, cars, &hidden);
    Render(state, scene, level, kPresetFar[level]);
    for (ObjectNode* node : hidden)
        scene.SetActive(node, true);
}
BENCHMARK(BM_RenderGameCityPresetWithoutCar)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_RenderCityLevel(benchmark::State& state) {
    Render(state, *g_display->city, static_cast<int>(state.range(0)), 700.0f);
}
BENCHMARK(BM_RenderCityLevel)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_RenderCityPreset(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Render(state, *g_display->city, level, kPresetFar[level]);
}
BENCHMARK(BM_RenderCityPreset)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

/// One picture per level of each city, to see what each level costs for.
void WritePictures(const std::filesystem::path& dir) {
    Display& d = *g_display;
    std::filesystem::create_directories(dir);
    const std::pair<const char*, Scene*> cities[] = {{"synthetic_city", d.city.get()},
                                                     {"city", d.game->runtime().scene()}};
    for (const auto& [name, scene] : cities) {
        for (int level : {0, 3, 5}) {
            SetFarClip(*scene, kPresetFar[level]);
            d.renderer->Draw(scene, {kWidth, kHeight}, level);
            std::string error;
            const std::string file = std::string(name) + "_quality_" + std::to_string(level) + ".png";
            if (!WritePng(dir / file, ReadWindowPixels({kWidth, kHeight}), &error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
            }
        }
    }
}

}  // namespace
}  // namespace cd::bench

int main(int argc, char** argv) {
    std::filesystem::path pictures, cars;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc) {
            pictures = argv[++i];
        } else if (std::strcmp(argv[i], "--cars") == 0 && i + 1 < argc) {
            cars = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    cd::bench::Display display;
    if (!cd::bench::OpenDisplay(display)) {
        std::fprintf(
            stderr,
            "citydrive_bench_render: needs a display with OpenGL ES 3.0: run it under xvfb-run (%s)\n",
            SDL_GetError());
        return 1;
    }
    cd::bench::g_display = &display;
    std::printf("synthetic city: %d meshes; the game's city: %d meshes shown\n", display.counts.objects,
                cd::bench::MeshCount(*display.game->runtime().scene()));
    if (!pictures.empty()) cd::bench::WritePictures(pictures);
    if (!cars.empty()) {
        const bool written = cd::bench::WriteCarPortraits(*display.game, *display.renderer, {800, 450}, cars);
        display.game.reset();
        std::error_code ec;
        std::filesystem::remove_all(display.saveDir, ec);
        return written ? 0 : 1;
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    display.game.reset();
    std::error_code ec;
    std::filesystem::remove_all(display.saveDir, ec);
    display.renderer.reset();
    display.textures.reset();
    SDL_GL_DeleteContext(display.context);
    SDL_DestroyWindow(display.window);
    SDL_Quit();
    return 0;
}
