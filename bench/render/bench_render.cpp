// The rendered cost of a city-sized frame at 1280x720 at quality levels 0, 3 and 5, with the draw
// calls per frame. It needs a display (Mesa's llvmpipe under Xvfb on a machine without a GPU):
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/citydrive_bench_render
//   ... citydrive_bench_render --pictures DIR   also writes DIR/quality_level_N.png of levels 0, 3, 5
//
// "Level" runs hold the far clipping distance at 700 m to compare the levels alone; "Preset" runs
// use the game's presets (low: level 0 and 100 m, medium: 3 and 200 m, high: 5 and 700 m).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SyntheticCity.h"
#include "platform/render/Gl.h"
#include "platform/render/PngFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WindowPixels.h"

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
};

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
    d.renderer = std::make_unique<SceneRenderer>(*d.textures);
    std::string error;
    if (!d.renderer->Init(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    d.city = BuildSyntheticCity(kBlocks, 700.0f, &d.counts);
    return true;
}

void SetFarClip(Scene& scene, float farClip) {
    scene.ForEachNode([farClip](ObjectNode* node) {
        if (node->camera && node->camera->priority > 0) node->camera->farClip = farClip;
    });
}

void Render(benchmark::State& state, int level, float farClip) {
    Display& d = *g_display;
    SetFarClip(*d.city, farClip);
    DrawStats stats;
    for (auto _ : state) {
        FrameDrawStats() = {};
        d.renderer->Draw(d.city.get(), {kWidth, kHeight}, level);
        glFinish();
        stats = FrameDrawStats();
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["meshes"] = d.counts.objects;
}

void BM_RenderCityLevel(benchmark::State& state) {
    Render(state, static_cast<int>(state.range(0)), 700.0f);
}
BENCHMARK(BM_RenderCityLevel)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_RenderCityPreset(benchmark::State& state) {
    static const float kFar[] = {100.0f, 0, 0, 200.0f, 0, 700.0f};
    const int level = static_cast<int>(state.range(0));
    Render(state, level, kFar[level]);
}
BENCHMARK(BM_RenderCityPreset)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->MinTime(3.0);

/// One picture per level, to see what each costs for.
void WritePictures(const std::filesystem::path& dir) {
    Display& d = *g_display;
    std::filesystem::create_directories(dir);
    SetFarClip(*d.city, 700.0f);
    for (int level : {0, 3, 5}) {
        d.renderer->Draw(d.city.get(), {kWidth, kHeight}, level);
        std::string error;
        if (!WritePng(dir / ("quality_level_" + std::to_string(level) + ".png"),
                      ReadWindowPixels({kWidth, kHeight}), &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
        }
    }
}

}  // namespace
}  // namespace cd::bench

int main(int argc, char** argv) {
    std::filesystem::path pictures;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc) {
            pictures = argv[++i];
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
    std::printf("synthetic city: %d meshes\n", display.counts.objects);
    if (!pictures.empty()) cd::bench::WritePictures(pictures);
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    display.renderer.reset();
    display.textures.reset();
    SDL_GL_DeleteContext(display.context);
    SDL_DestroyWindow(display.window);
    SDL_Quit();
    return 0;
}
