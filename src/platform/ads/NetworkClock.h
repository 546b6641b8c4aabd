// The clock the simulated ad networks keep their delays on: the platform advances it with the real
// length of every frame, so an ad loads and plays in the time the player sees pass, and a script's
// `seconds 30` is thirty seconds of ad time however fast the frames run. Pausing the game (the time
// scale) does not stop it: an ad on the screen plays on.
//
// Each network works on a thread of its own (NetworkThread). When the clock moves, every task that
// has come due runs before Advance returns, so what a network does in a frame is the same on every run.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cd {

class NetworkThread;

class NetworkClock {
  public:
    /// Seconds since the clock was made; any thread.
    double Now() const { return now_.load(std::memory_order_acquire); }
    /// Main loop: time moves on by `seconds`; returns when every network thread has done what came due.
    void Advance(double seconds);

  private:
    friend class NetworkThread;
    void Attach(NetworkThread* thread);
    void Detach(NetworkThread* thread);

    std::atomic<double> now_{0.0};
    std::mutex threadsMutex_;
    std::vector<NetworkThread*> threads_;
};

/// A network's own thread: runs tasks when the clock reaches their time, in the order of their times
/// (and, at one time, in the order they were given).
class NetworkThread {
  public:
    explicit NetworkThread(NetworkClock& clock);
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    /// Runs `task` on this thread `seconds` of clock time from now; any thread, tasks included.
    void After(double seconds, std::function<void()> task);
    NetworkClock& clock() const { return clock_; }

  private:
    friend class NetworkClock;
    /// Blocks until every task due by `now` has run.
    void CatchUp(double now);
    void Run();
    bool Due() const { return !tasks_.empty() && tasks_.begin()->first <= now_; }

    NetworkClock& clock_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::multimap<double, std::function<void()>> tasks_;
    double now_ = 0;  ///< the clock as this thread last heard it
    bool running_ = false;
    bool stop_ = false;
    std::thread thread_;
};

/// Work handed from a network's thread to the main loop, done there in the order it was handed over.
class MainLoopQueue {
  public:
    void Post(std::function<void()> work);
    /// Main loop: does what has been posted so far; work posted meanwhile waits for the next call.
    void Deliver();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> delivering_;
};

}  // namespace cd
