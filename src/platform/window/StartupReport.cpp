/*
 * Logs how long after launch the first picture and the first few scenes appeared.
 */
#include "platform/window/StartupReport.h"

#include <SDL.h>

#include "engine/Scene.h"

namespace cd {

namespace {

// Set during static initialisation, before main runs.
const std::chrono::steady_clock::time_point g_launch = std::chrono::steady_clock::now();

}  // namespace

double MillisecondsSinceLaunch() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_launch).count();
}

void StartupReport::FrameShown(const Scene* scene) {
    if (!firstPicture_) {
        firstPicture_ = true;
        SDL_Log("start-up: first picture after %.0f ms", MillisecondsSinceLaunch());
    }
    // Scenes are told apart by pointer, never dereferencing the old one. A frame without a scene
    // leaves the count untouched.
    if (!scene || scene == lastScene_ || scenesReported_ == kScenesReported) return;
    lastScene_ = scene;
    ++scenesReported_;
    SDL_Log("start-up: scene \"%s\" first drawn after %.0f ms", scene->name().c_str(),
            MillisecondsSinceLaunch());
}

}  // namespace cd
