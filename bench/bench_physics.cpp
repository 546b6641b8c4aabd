// One physics step of the busiest city scene: eight raycast cars (the real prefabs, all active), the
// city's moving traffic and pedestrians (as many as scenes/Sehir.json holds, kinematic bodies moved by
// code every frame as their waypoint followers move them, position and rotation), its street props
// (kinematic until tapped), and every prop group on (trees, tables, signs, cones, lamps, 900 static
// colliders), with mission trigger zones, on a triangle-mesh ground. The argument multiplies the
// static colliders and trigger zones (1x, 2x, 4x, packed closer on the same ground), to show that a
// step's cost does not grow with the city's still content.
//
//   build/bench/citydrive_bench --benchmark_filter=Physics
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "AllocationReport.h"
#include "BenchDir.h"
#include "core/SceneObject.h"
#include "engine/Runtime.h"
#include "platform/vehicle/DrivingPlatform.h"

namespace cd::bench {
namespace {

/// How many instances of each prefab the city holds, anywhere in its tree.
struct CityLife {
    int traffic = 0, walkers = 0, props = 0;
};

void CountInstances(const nlohmann::json& object, CityLife* life) {
    const std::string prefab = object.value("prefab", "");
    life->traffic += prefab == "TrafikArabasi";
    life->walkers += prefab == "Yaya";
    life->props += prefab == "SokakEsyasi";
    if (object.contains("children"))
        for (const nlohmann::json& child : object["children"])
            CountInstances(child, life);
}

CityLife CountCityLife() {
    CityLife life;
    std::ifstream file(std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "scenes" / "Sehir.json");
    const nlohmann::json city = nlohmann::json::parse(file);
    for (const nlohmann::json& object : city["objects"])
        CountInstances(object, &life);
    return life;
}

/// The cars stand and drive in a yard in the middle that the props leave clear, so that what the
/// driven car runs into is the same whatever the number of props.
constexpr float kYard = 100;
/// Every this many frames the cars and the city's clock start again, so that a run of any length
/// measures the same frames.
constexpr int kCycleFrames = 600;

/// Up to `count` props on a grid (those that would stand in the yard are left out); returns how many.
int Props(std::string* out, const std::string& name, const std::string& collider, int count, float spacing,
          float offset, const std::string& body = "") {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        const float x = -400 + offset + spacing * static_cast<float>(i % side);
        const int row = i / side;
        const float z = -400 + offset + spacing * static_cast<float>(row);
        if (std::fabs(x) < kYard && std::fabs(z) < kYard) continue;
        *out += R"(,{"name": ")" + name + std::to_string(i) + R"(", "position": [)" + std::to_string(x) +
                ", 0.5, " + std::to_string(z) + R"(], "collider": )" + collider +
                (body.empty() ? "" : R"(, "body": )" + body) + "}";
        ++placed;
    }
    return placed;
}

/// What the written city holds besides its moving life.
struct CityProps {
    int street = 0;  ///< street props, kinematic until tapped
    int still = 0;   ///< still colliders: props and trigger zones
};

/// Writes the city into `dir`.
CityProps WriteCity(const std::filesystem::path& dir, const CityLife& life, int colliderFactor) {
    std::filesystem::create_directories(dir / "scenes" / "prefabs");
    const std::filesystem::path source = std::filesystem::path(CITYDRIVE_SOURCE_DIR) / "scenes" / "prefabs";
    std::string objects =
        R"({"name": "Zemin", "mesh": {"shape": "plane", "size": [1000, 0, 1000]}, "collider": {"shape": "mesh"}})";
    int slot = 0;
    for (const char* car : {"1", "2", "22", "3", "4", "5", "6", "7"}) {
        std::filesystem::copy_file(source / (std::string("Araba") + car + ".json"),
                                   dir / "scenes" / "prefabs" / (std::string("Araba") + car + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
        objects += R"(,{"prefab": "Araba)" + std::string(car) + R"(", "position": [)" +
                   std::to_string(-40 + 10 * slot++) + ", 0.45, 0]}";
    }
    for (int i = 0; i < life.traffic; ++i) {
        objects += R"(,{"name": "Trafik)" + std::to_string(i) +
                   R"(", "tag": "Trafik Arabalar", "body": {"mass": 1200, "kinematic": true},
                       "collider": {"shape": "box", "size": [1.9, 1.4, 4.3], "center": [0, 0.75, 0]}})";
    }
    for (int i = 0; i < life.walkers; ++i) {
        objects += R"(,{"name": "Yaya)" + std::to_string(i) +
                   R"(", "body": {"mass": 70, "kinematic": true},
                       "collider": {"shape": "capsule", "radius": 0.28, "height": 1.75, "center": [0, 0.875, 0]}})";
    }
    CityProps props;
    props.street = Props(&objects, "Esya", R"({"shape": "cylinder", "radius": 0.3, "height": 0.95})",
                         life.props, 70, 41, R"({"mass": 20, "kinematic": true})");
    // More of each kind stand closer together, on the same ground.
    const float closer = 1.0f / std::sqrt(static_cast<float>(colliderFactor));
    auto still = [&](const char* name, const char* collider, int count, float spacing, float offset) {
        props.still +=
            Props(&objects, name, collider, count * colliderFactor, spacing * closer, offset * closer);
    };
    still("Agac", R"({"shape": "cylinder", "radius": 0.3, "height": 4})", 300, 40, 5);
    still("Masa", R"({"shape": "box", "size": [1.5, 0.8, 0.8]})", 100, 80, 11);
    still("Tabela", R"({"shape": "box", "size": [0.2, 2.5, 0.8]})", 150, 60, 17);
    still("Koni", R"({"shape": "cylinder", "radius": 0.2, "height": 0.7})", 200, 50, 23);
    still("Lamba", R"({"shape": "capsule", "radius": 0.15, "height": 6})", 150, 60, 29);
    still("Bolge", R"({"shape": "box", "size": [12, 6, 12], "trigger": true})", 40, 120, 37);
    // The materials the car prefabs name.
    const char* materials =
        R"("materials": {"GriMat": {}, "Cam": {}, "FarBeyaz": {}, "Lastik": {}, "StopKirmizi": {}})";
    std::ofstream(dir / "scenes" / "Sehir.json")
        << "{" << materials << R"(, "objects": [)" << objects << "]}";
    std::ofstream(dir / "scenes" / "scenes.json") << R"({"scenes": ["Sehir"]})";
    return props;
}

void BM_PhysicsStepBusiestCity(benchmark::State& state) {
    const CityLife life = CountCityLife();
    const BenchDir benchDir;
    const std::filesystem::path& dir = benchDir.path();
    const CityProps props = WriteCity(dir, life, static_cast<int>(state.range(0)));
    Runtime runtime;
    runtime.Install();
    DrivingPlatform driving;
    driving.AttachTo(runtime);
    std::string error;
    if (!runtime.Open({dir / "scenes", dir / "assets", dir / "generated"}, &error) ||
        !runtime.LoadSceneNow("Sehir", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Scene& scene = *runtime.scene();
    std::vector<SceneObject> traffic, walkers;
    for (int i = 0; i < life.traffic; ++i)
        traffic.emplace_back(scene.FindPath("Trafik" + std::to_string(i)));
    for (int i = 0; i < life.walkers; ++i)
        walkers.emplace_back(scene.FindPath("Yaya" + std::to_string(i)));
    struct StartPose {
        SceneObject car;
        Vec3 position;
        Quat rotation;
    };
    std::vector<StartPose> cars;
    for (ObjectNode* root : scene.roots()) {
        const SceneObject car(root);
        if (car.HasTag("Araba")) cars.push_back({car, car.position(), car.rotation()});
    }
    driving.vehicles.SetDriverInput(0.6f, 0.3f, 0, 0);
    int frame = 0;
    double t = 0;
    auto step = [&] {
        if (++frame % kCycleFrames == 0) {
            t = 0;
            for (const StartPose& start : cars)
                start.car.SetPositionAndRotation(start.position, start.rotation);
        }
        // Traffic drives round a ring road and people walk rings round the blocks, six to a block, as
        // waypoint followers move them: by code, every frame, position and rotation.
        t += 1.0 / 60.0;
        for (int i = 0; i < life.traffic; ++i) {
            const double a = t * 0.05 + i * (6.2831853 / life.traffic);
            traffic[i].SetPositionAndRotation(Vec3(200 * std::cos(a), 0, 200 * std::sin(a)),
                                              LookRotation(Vec3(-std::sin(a), 0, std::cos(a))));
        }
        for (int i = 0; i < life.walkers; ++i) {
            const int block = i / 6;
            const double a = t * 0.036 + (i % 6) * (6.2831853 / 6);
            const Vec3 centre(-350 + 100 * (block % 8), 0.2f, -350 + 100 * (block / 8 % 8));
            walkers[i].SetPositionAndRotation(centre + Vec3(39 * std::cos(a), 0, 39 * std::sin(a)),
                                              LookRotation(Vec3(-std::sin(a), 0, std::cos(a))));
        }
        driving.physics.Step(scene, 1.0f / 60.0f);
    };
    // One whole cycle first: every pair the cycle makes has been met once, and the lists have grown.
    for (int i = 0; i < kCycleFrames; ++i)
        step();
    const uint64_t before = AllocationCount();
    for (auto _ : state)
        step();
    ReportAllocations(state, AllocationCount() - before, static_cast<double>(state.iterations()),
                      "a physics frame allocated");
    state.counters["traffic"] = life.traffic;
    state.counters["walkers"] = life.walkers;
    state.counters["props"] = props.street;
    state.counters["sub_steps"] = static_cast<double>(driving.physics.world()->subSteps());
    state.counters["still_colliders"] = props.still;
    runtime.UnloadScene();
    runtime.Uninstall();
}
BENCHMARK(BM_PhysicsStepBusiestCity)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cd::bench
