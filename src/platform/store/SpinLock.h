// Guards the in-memory copy of the saved state. It is held only for a map lookup or for moving a
// value into place, never across disk work, so a waiter spins a few turns at most. An uncontended
// std::mutex costs as much again as the whole lookup (docs/performance.md has the figures), and the
// main loop reads saved keys every frame.
#pragma once

#include <atomic>
#include <thread>

namespace cd {

class SpinLock {
  public:
    void lock() noexcept {
        while (locked_.exchange(true, std::memory_order_acquire)) {
            // Wait on a plain load so waiters do not fight over the cache line; yield in case the
            // holder was preempted on a busy phone core.
            while (locked_.load(std::memory_order_relaxed))
                std::this_thread::yield();
        }
    }
    void unlock() noexcept { locked_.store(false, std::memory_order_release); }

  private:
    std::atomic<bool> locked_{false};
};

}  // namespace cd
