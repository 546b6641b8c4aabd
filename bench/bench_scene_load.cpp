// Loading the city headless: reading and checking its file, building its objects, their creation and
// start steps, and its physics world (roads as triangle meshes, thousands of static colliders).
//
//   build/bench/citydrive_bench --benchmark_filter=SceneLoad
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchDir.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "engine/Runtime.h"
#include "platform/store/SqliteStore.h"
#include "platform/vehicle/DrivingPlatform.h"

namespace cd::bench {
namespace {

void LoadCity(benchmark::State& state, int gorevSistemi, int parkSistemi, int gorev, int parkgorev) {
    const BenchDir benchDir;
    const std::filesystem::path& dir = benchDir.path();
    auto store = SqliteStore::Open(dir, [](std::string_view) {});
    SavedState::Install(store.get());
    SavedState::WriteInt(keys::GorevSistemi, gorevSistemi);
    SavedState::WriteInt(keys::ParkSistemi, parkSistemi);
    SavedState::WriteInt(keys::gorev, gorev);
    SavedState::WriteInt(keys::parkgorev, parkgorev);
    Runtime runtime;
    runtime.Install();
    DrivingPlatform driving;
    driving.AttachTo(runtime);
    const std::filesystem::path root = CITYDRIVE_SOURCE_DIR;
    std::string error;
    if (!runtime.Open({root / "scenes", root / "assets", CITYDRIVE_GENERATED_DIR}, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    size_t objects = 0;
    for (auto _ : state) {
        if (!runtime.LoadSceneNow("Sehir", &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.PauseTiming();
        objects = 0;
        runtime.scene()->ForEachNode([&](ObjectNode*) { ++objects; });
        runtime.UnloadScene();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    runtime.Uninstall();
    SavedState::Install(nullptr);
    store.reset();
}

void BM_SceneLoadCityFreeDrive(benchmark::State& state) {
    LoadCity(state, 0, 0, 0, 0);
}
void BM_SceneLoadCityMission9(benchmark::State& state) {
    LoadCity(state, 1, 0, 9, 0);
}
BENCHMARK(BM_SceneLoadCityFreeDrive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoadCityMission9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cd::bench
