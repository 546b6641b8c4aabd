// Heap calls per frame of the game in its real window: city mission 11 at a graphics preset, the car
// driving, the interface (dashboard, minimap, clock, goal, hints) drawn by ImGui over the 3D view. The
// game's own code and the interface library are counted (every operator new, and every allocation
// ImGui asks for); what the C libraries below (Mesa, SDL, X) allocate for themselves is not ours to
// count here. Frames are counted once the scene's loading cover has gone; exits 1 if any allocated.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/citydrive_window_heap_calls [KALITE]
#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "AllocationCounter.h"
#include "BenchDir.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "platform/app/GameHost.h"
#include "platform/vehicle/DrivingPlatform.h"
#include "platform/window/GameWindow.h"

namespace {

uint64_t g_interfaceAllocations = 0;

void* CountedAlloc(size_t size, void*) {
    ++g_interfaceAllocations;
    return std::malloc(size);
}
void CountedFree(void* p, void*) {
    std::free(p);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace cd;
    const int preset = argc > 1 ? std::atoi(argv[1]) : 2;
    constexpr int kWarmFrames = 420, kCountedFrames = 120;
    const bench::BenchDir dir;
    const std::filesystem::path source = CITYDRIVE_SOURCE_DIR;
    const Runtime::Paths paths{source / "scenes", source / "assets", CITYDRIVE_GENERATED_DIR};
    ImGui::SetAllocatorFunctions(CountedAlloc, CountedFree);
    GameWindow window;
    std::string error;
    if (!window.Open({1280, 720}, paths, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    DrivingPlatform driving;
    HostOptions host;
    host.paths = paths;
    host.saveDir = dir.path();
    host.echoLog = false;
    host.deterministic = true;
    host.physics = &driving.physics;
    host.vehicle = &driving.vehicles;
    GameHost game(host);
    if (!game.Start(&error)) {
        std::fprintf(stderr, "the game did not start: %s\n", error.c_str());
        return 2;
    }
    SavedState::WriteInt(keys::ilkekran, 1);
    SavedState::WriteInt(keys::kalite, preset);
    SavedState::WriteInt(keys::GorevSistemi, 1);
    SavedState::WriteInt(keys::gorev, 11);
    if (!game.runtime().LoadSceneNow("Sehir", &error)) {
        std::fprintf(stderr, "the city did not load: %s\n", error.c_str());
        return 2;
    }
    uint64_t ours = 0, interface = 0;
    for (int frame = 0; frame < kWarmFrames + kCountedFrames; ++frame) {
        const bool counted = frame >= kWarmFrames;
        const uint64_t before = bench::AllocationCount(), beforeUi = g_interfaceAllocations;
        if (frame == kWarmFrames / 2) driving.vehicles.SetDriverInput(1.0f, 0.2f, 0, 0);
        window.PumpEvents(game);
        window.BeginUi();
        window.Interact(game);
        game.Frame(1.0f / 60.0f);
        window.Render(game);
        window.Swap();
        if (counted) {
            ours += bench::AllocationCount() - before;
            interface += g_interfaceAllocations - beforeUi;
        }
    }
    game.Quit();
    std::printf(
        "heap calls per frame over %d frames (kalite %d): %.2f by the game (operator new), %.2f by the "
        "interface (ImGui)\n",
        kCountedFrames, preset, static_cast<double>(ours) / kCountedFrames,
        static_cast<double>(interface) / kCountedFrames);
    return ours + interface == 0 ? 0 : 1;
}
