// Frames of the driving scenes, headless, with physics and the car driven: none may touch the heap.
//  - BM_DrivingOverlaysFrame: a steady frame of the test area, the minimap camera following a car
//    that moves and turns every frame.
//  - BM_DrivingSceneFirstTenSeconds: the first ten seconds of play after a scene has started, as one
//    measured run: the loading cover hides (at 6 s), the car drives off and meets the world, the
//    city's traffic and walkers move. Counted from the first frame on, so a one-off growth counts too.
//
//   build/bench/citydrive_bench --benchmark_filter=Driving
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "AllocationReport.h"
#include "BenchDir.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/SceneObject.h"
#include "engine/Runtime.h"
#include "platform/store/SqliteStore.h"
#include "platform/vehicle/DrivingPlatform.h"

namespace cd::bench {
namespace {

/// The game as a headless run has it: a saved state, physics and the vehicle package, content from
/// the source tree.
struct HeadlessGame {
    BenchDir dir;
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(dir.path(), [](std::string_view) {});
    Runtime runtime;
    DrivingPlatform driving;

    HeadlessGame() {
        SavedState::Install(store.get());
        runtime.Install();
        driving.AttachTo(runtime);
    }
    ~HeadlessGame() {
        runtime.UnloadScene();
        runtime.Uninstall();
        SavedState::Install(nullptr);
    }
    bool Load(const char* scene, std::string* error) {
        const std::filesystem::path source = CITYDRIVE_SOURCE_DIR;
        return runtime.Open({source / "scenes", source / "assets", CITYDRIVE_GENERATED_DIR}, error) &&
               runtime.LoadSceneNow(scene, error);
    }
};

void BM_DrivingOverlaysFrame(benchmark::State& state) {
    HeadlessGame game;
    std::string error;
    if (!game.Load("TestAlani", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const SceneObject car(game.runtime.scene()->FindPath("Araba"));
    float z = 0.0f;
    auto frame = [&] {
        z += 0.3f;  // 65 km/h at 60 frames a second
        car.SetPosition(Vec3(0.0f, 0.7f, z));
        car.SetEulerAngles(Vec3(0.0f, z, 0.0f));
        game.runtime.Frame(1.0f / 60.0f);
    };
    for (int i = 0; i < 400; ++i)
        frame();
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        frame();
    ReportAllocations(state, AllocationCount() - before, static_cast<double>(state.iterations()),
                      "the driving scene's frame allocated");
}
BENCHMARK(BM_DrivingOverlaysFrame);

/// Argument: 0 the test area in free drive, 11 city mission 11 (cones, traffic, walkers).
void BM_DrivingSceneFirstTenSeconds(benchmark::State& state) {
    const int mission = static_cast<int>(state.range(0));
    HeadlessGame game;
    SavedState::WriteInt(keys::GorevSistemi, mission ? 1 : 0);
    SavedState::WriteInt(keys::gorev, mission);
    std::string error;
    if (!game.Load(mission ? "Sehir" : "TestAlani", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Two frames for what a scene does once as it begins (its first physics step, the first reading
    // of every label); everything after them counts.
    game.runtime.Frame(1.0f / 60.0f);
    game.runtime.Frame(1.0f / 60.0f);
    game.driving.vehicles.SetDriverInput(1.0f, 0.35f, 0, 0);
    constexpr int kFrames = 600;
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = AllocationCount();
        for (int i = 0; i < kFrames; ++i)
            game.runtime.Frame(1.0f / 60.0f);
        allocations += AllocationCount() - before;
    }
    ReportAllocations(state, allocations, static_cast<double>(state.iterations()) * kFrames,
                      "a frame of the scene's first ten seconds allocated");
}
BENCHMARK(BM_DrivingSceneFirstTenSeconds)->Arg(0)->Arg(11)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cd::bench
