// A frame of a driving scene with its overlays (the minimap camera following a moving car) must not
// touch the heap.
//
//   build/bench/citydrive_bench --benchmark_filter=DrivingOverlays
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "core/SceneObject.h"
#include "engine/Runtime.h"

namespace cd::bench {
namespace {

void BM_DrivingOverlaysFrame(benchmark::State& state) {
    Runtime runtime;
    runtime.Install();
    std::string error;
    const std::filesystem::path source = CITYDRIVE_SOURCE_DIR;
    if (!runtime.Open({source / "scenes", source / "assets", CITYDRIVE_GENERATED_DIR}, &error) ||
        !runtime.LoadSceneNow("TestAlani", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const SceneObject car(runtime.scene()->FindPath("Araba"));
    float z = 0.0f;
    auto frame = [&] {
        z += 0.3f;  // 65 km/h at 60 frames a second
        car.SetPosition(Vec3(0.0f, 0.7f, z));
        car.SetEulerAngles(Vec3(0.0f, z, 0.0f));
        runtime.Frame(1.0f / 60.0f);
    };
    // Warm-up past the loading screen's 6 seconds: hiding it is a one-off, not per-frame work.
    for (int i = 0; i < 400; ++i)
        frame();
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        frame();
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("the driving scene's frame allocated");
    runtime.Uninstall();
}
BENCHMARK(BM_DrivingOverlaysFrame);

}  // namespace
}  // namespace cd::bench
