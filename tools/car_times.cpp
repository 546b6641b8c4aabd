// Drives each of the eight cars down the test area's straight at full throttle and prints, as a
// Markdown table, the time each takes to 200 km/h and the speed it reaches (docs/vehicles.md).
//
//   build/tools/citydrive_car_times
#include <algorithm>
#include <cstdio>
#include <string>

#include "ToolRuntime.h"
#include "core/SavedKeys.h"
#include "core/SceneObject.h"
#include "engine/Runtime.h"
#include "platform/vehicle/DrivingPlatform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSeconds = 60;
/// Where the test area's straight ends, metres north of the field's centre.
constexpr float kStraightEnd = 1650.0f;

}  // namespace

int main() {
    using namespace cd;
    ToolRuntime tool("citydrive_car_times");
    if (!tool.Open()) return 1;
    Runtime& runtime = tool.runtime;
    DrivingPlatform& driving = tool.driving;
    std::string error;
    std::printf("| car | 0-100 km/h | 0-200 km/h | fastest on the straight |\n|---|---|---|---|\n");
    for (int car : keys::kCarNumbers) {
        if (!runtime.LoadSceneNow("TestAlani", &error)) return 1;
        Scene& scene = *runtime.scene();
        for (int other : keys::kCarNumbers) {
            SceneObject(scene.FindPath("Arabalar/ArabaGolf" + std::to_string(other))).SetActive(other == car);
        }
        driving.vehicles.SetDriverInput(1, 0, 0, 0);
        const SceneObject driven(scene.FindPath("Arabalar/ArabaGolf" + std::to_string(car)));
        float kmh = 0, fastest = 0, to100 = -1, to200 = -1;
        // Until the straight ends (or the time is up).
        for (int frame = 1; frame <= kSeconds * 60 && driven.position().z < kStraightEnd; ++frame) {
            runtime.Frame(kFrame);
            driving.vehicles.SpeedReading(scene, &kmh);
            fastest = std::max(fastest, kmh);
            if (to100 < 0 && kmh > 100) to100 = frame * kFrame;
            if (to200 < 0 && kmh > 200) to200 = frame * kFrame;
        }
        auto shown = [](float t) { return t < 0 ? std::string("—") : std::to_string(t).substr(0, 4) + " s"; };
        std::printf("| %d | %s | %s | %.0f km/h |\n", car, shown(to100).c_str(), shown(to200).c_str(),
                    fastest);
    }
    runtime.UnloadScene();
    runtime.Uninstall();
    return 0;
}
