/*
 * Waits out the frame, then measures it.
 */
#include "platform/window/FramePacer.h"

#include <thread>

namespace cd {

double FramePacer::Pace(int framesPerSecond) {
    if (framesPerSecond > 0) {
        const auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(1.0 / framesPerSecond));
        constexpr auto kSpin = std::chrono::microseconds(1500);
        // At 150 a frame is due after 6.67 ms: sleep until 5.17, then yield.
        if (Clock::now() + kSpin < due) std::this_thread::sleep_until(due - kSpin);
        while (Clock::now() < due)
            std::this_thread::yield();
    }
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - frameStart_).count();
    // Counting from the actual time, not `due`, keeps a late frame from shortening the next.
    frameStart_ = now;
    return elapsed;
}

}  // namespace cd
