// Car 1 on the test area, steered by the keyboard as a player would: a short tap of the right arrow,
// then the arrow held, then released. Prints, as CSV, the front wheels' angle over time at two speeds
// (the car launched and coasting), for the plot in docs/vehicles.md:
//
//   build/tools/citydrive_steering_trace > build/steering.csv
//   python3 tools/vehicles/plot_steering.py build/steering.csv docs/steering.png
#include <cstdio>
#include <string>
#include <vector>

#include "ToolRuntime.h"
#include "core/SceneObject.h"
#include "engine/Runtime.h"
#include "platform/input/InputState.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSeconds = 3.5f;
constexpr float kTapStart = 0.2f, kTapEnd = 0.35f;   ///< a 0.15 s tap
constexpr float kHoldStart = 1.0f, kHoldEnd = 2.5f;  ///< a 1.5 s hold, then released
constexpr int kSpeeds[] = {0, 30, 100};              ///< km/h at the start

bool RightHeld(float t) {
    return (t >= kTapStart && t < kTapEnd) || (t >= kHoldStart && t < kHoldEnd);
}

}  // namespace

int main() {
    using namespace cd;
    ToolRuntime tool("citydrive_steering_trace");
    if (!tool.Open()) return 1;
    Runtime& runtime = tool.runtime;
    std::string error;
    const int frames = static_cast<int>(kSeconds / kFrame);
    std::vector<std::vector<float>> degrees;
    for (int kmh : kSpeeds) {
        if (!runtime.LoadSceneNow("TestAlani", &error)) return 1;
        Scene& scene = *runtime.scene();
        for (int car : {1, 2, 22, 3, 4, 5, 6, 7})
            SceneObject(scene.FindPath("Arabalar/ArabaGolf" + std::to_string(car))).SetActive(car == 1);
        for (int settle = 0; settle < 60; ++settle)
            runtime.Frame(kFrame);
        VehicleController* car = cars::PlayerCar(scene);
        if (!car || !car->vehicle()) return 1;
        car->Launch(kmh);
        std::vector<float>& trace = degrees.emplace_back();
        for (int frame = 0; frame < frames; ++frame) {
            CurrentInput().held[static_cast<size_t>(Key::Right)] =
                RightHeld(static_cast<float>(frame) * kFrame);
            runtime.Frame(kFrame);
            trace.push_back(car->vehicle()->wheelAngle() * 57.29578f);
        }
        CurrentInput().held = {};
    }
    std::printf("seconds,right arrow");
    for (int kmh : kSpeeds)
        std::printf(",%d km/h", kmh);
    std::printf("\n");
    for (int frame = 0; frame < frames; ++frame) {
        const float t = static_cast<float>(frame + 1) * kFrame;
        std::printf("%.4f,%d", t, RightHeld(static_cast<float>(frame) * kFrame) ? 1 : 0);
        for (const auto& trace : degrees)
            std::printf(",%.3f", trace[static_cast<size_t>(frame)]);
        std::printf("\n");
    }
    runtime.UnloadScene();
    runtime.Uninstall();
    return 0;
}
