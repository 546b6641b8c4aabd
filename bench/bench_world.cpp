// The city's waypoint followers (walkers and traffic): 1,000 of them stepped every frame, each on a
// loop of 16 waypoints as the city's pavements and road loops have them. The step must not touch the
// heap; the benchmark fails if it does.
//
//   build/bench/citydrive_bench --benchmark_filter=Followers
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "AllocationReport.h"
#include "engine/ComponentRegistry.h"
#include "engine/Runtime.h"
#include "world/PedestrianController.h"

namespace cd::bench {
namespace {

constexpr int kFollowers = 1000;
constexpr int kRoutes = 50;
constexpr int kWaypoints = 16;

std::unique_ptr<Scene> CityOfFollowers() {
    auto scene = std::make_unique<Scene>("Bench");
    ObjectNode* root = scene->CreateObject("Root", nullptr);
    std::vector<ObjectNode*> routes;
    for (int r = 0; r < kRoutes; ++r) {
        ObjectNode* route = scene->CreateObject("Rota", root);
        for (int w = 0; w < kWaypoints; ++w) {
            const float a = 6.2831853f * static_cast<float>(w) / kWaypoints;
            ObjectNode* waypoint = scene->CreateObject("W", route);
            waypoint->local.position =
                Vec3(100.0f * static_cast<float>(r) + 40.0f * std::cos(a), 0.0f, 40.0f * std::sin(a));
        }
        routes.push_back(route);
    }
    const ClassInfo& follower = *ComponentRegistry::Find("PedestrianController");
    for (int i = 0; i < kFollowers; ++i) {
        ObjectNode* node = scene->CreateObject("Yaya", root);
        auto* c = static_cast<PedestrianController*>(scene->AddComponent(node, follower));
        c->m_blok = SceneObject(routes[static_cast<size_t>(i % kRoutes)]);
        c->speed = 1.4f + 0.01f * static_cast<float>(i % 50);
        c->currentNode = i % kWaypoints;
    }
    return scene;
}

void BM_FollowersStep(benchmark::State& state) {
    Runtime runtime;
    runtime.Install();
    runtime.AdoptScene(CityOfFollowers());
    for (int i = 0; i < 120; ++i)
        runtime.Frame(1.0f / 60.0f);
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        runtime.Frame(1.0f / 60.0f);
    ReportAllocations(state, AllocationCount() - before, static_cast<double>(state.iterations()),
                      "the followers' step allocated");
    state.counters["ns_per_follower"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFollowers,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    runtime.Uninstall();
}
BENCHMARK(BM_FollowersStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cd::bench
