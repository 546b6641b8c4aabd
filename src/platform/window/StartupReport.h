// How long the game took to show itself: the log says when the first picture reached the screen and
// when each of the first scenes was first drawn (on a second start, "AnaMenu" drawn is the menu
// ready to use), in milliseconds since the program began. docs/performance.md quotes these lines.
#pragma once

#include <chrono>

namespace cd {

class Scene;

class StartupReport {
  public:
    /// Call once a frame, just after the picture was shown.
    void FrameShown(const Scene* scene);

  private:
    static constexpr int kScenesReported = 3;
    bool firstPicture_ = false;
    int scenesReported_ = 0;
    const Scene* lastScene_ = nullptr;
};

/// Milliseconds since the program began (its clock starts before main, with the static objects).
double MillisecondsSinceLaunch();

}  // namespace cd
