// Holds the main loop to the target frame rate: with a cap of 150 no frame is shorter than 1/150 s.
// It sleeps most of the wait and spins the last stretch, because a sleep may overshoot by a
// millisecond or more, which at 150 frames per second is a sixth of the frame.
#pragma once

#include <chrono>

namespace cd {

class FramePacer {
  public:
    /// Waits until the frame that began at the previous call has lasted 1/framesPerSecond (no wait
    /// for 0 or less), starts the next frame, and returns the seconds since the previous one began.
    double Pace(int framesPerSecond);

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_ = Clock::now();
};

}  // namespace cd
