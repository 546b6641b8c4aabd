// The cost of the frame loop itself: stepping idle components, and a steady-state frame that must not
// touch the heap.
//
//   build/bench/citydrive_bench --benchmark_filter=Frame
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "AllocationReport.h"
#include "core/ComponentClass.h"
#include "core/Log.h"
#include "core/Routine.h"
#include "core/Time.h"
#include "engine/ComponentRegistry.h"
#include "engine/Runtime.h"

namespace cd::bench {
namespace {

/// A component with a frame step that does nothing: what the loop costs per component.
class IdleComponent : public Component {
  public:
    static void Describe(ClassBuilder<IdleComponent>&) {}
    void Update() override {}
};
CD_REGISTER_COMPONENT(IdleComponent);

/// Per-frame work as the game's mission clock does it: a float label every frame and a waiting
/// routine that wakes every half second.
class ClockComponent : public Component {
  public:
    TextLabel label;
    float remaining = 600.0f;
    int wakes = 0;
    static void Describe(ClassBuilder<ClockComponent>& c) { c.Field("label", &ClockComponent::label); }
    void Start() override { StartRoutine(Tick(), "Tick"); }
    void Update() override {
        char buffer[32];
        label.SetText(FormatFloat(remaining, buffer));
        remaining -= DeltaTime();
    }

  private:
    Routine Tick() {
        for (;;) {
            co_await WaitSeconds(0.5);
            ++wakes;
        }
    }
};
CD_REGISTER_COMPONENT(ClockComponent);

std::unique_ptr<Scene> SceneOf(int idle, int clocks) {
    auto scene = std::make_unique<Scene>("Bench");
    ObjectNode* root = scene->CreateObject("Root", nullptr);
    const ClassInfo& idleClass = *ComponentRegistry::Find("IdleComponent");
    for (int i = 0; i < idle; ++i)
        scene->AddComponent(scene->CreateObject("Idle", root), idleClass);
    const ClassInfo& clockClass = *ComponentRegistry::Find("ClockComponent");
    for (int i = 0; i < clocks; ++i) {
        ObjectNode* node = scene->CreateObject("Clock", root);
        node->widget = std::make_unique<UiWidget>();
        node->widget->type = WidgetType::Label;
        static_cast<ClockComponent*>(scene->AddComponent(node, clockClass))->label = TextLabel(node);
    }
    return scene;
}

void BM_FrameIdleComponents(benchmark::State& state) {
    Runtime runtime;
    runtime.Install();
    runtime.AdoptScene(SceneOf(static_cast<int>(state.range(0)), 0));
    for (auto _ : state)
        runtime.Frame(1.0f / 60.0f);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    runtime.Uninstall();
}
BENCHMARK(BM_FrameIdleComponents)->Arg(10000);

void BM_FrameSteadyStateAllocations(benchmark::State& state) {
    Runtime runtime;
    runtime.Install();
    runtime.AdoptScene(SceneOf(1000, 100));
    // Warm-up: labels reach their longest text, vectors their capacity.
    for (int i = 0; i < 120; ++i)
        runtime.Frame(1.0f / 60.0f);
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        runtime.Frame(1.0f / 60.0f);
    ReportAllocations(state, AllocationCount() - before, static_cast<double>(state.iterations()),
                      "the steady-state frame allocated");
    runtime.Uninstall();
}
BENCHMARK(BM_FrameSteadyStateAllocations);

}  // namespace
}  // namespace cd::bench
