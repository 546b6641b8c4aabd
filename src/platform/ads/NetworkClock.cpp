/*
 * Keeps simulated network work in step with the frames. Advance publishes the new time, then wakes
 * each thread in turn and waits until it has nothing due; results meant for the game go through
 * MainLoopQueue. A task must not wait for the main loop, which is itself waiting in Advance.
 */
#include "platform/ads/NetworkClock.h"

#include <algorithm>

namespace cd {

void NetworkClock::Advance(double seconds) {
    const double now = Now() + seconds;
    now_.store(now, std::memory_order_release);
    // Held through the waiting, so a task must not create or destroy a NetworkThread: Attach and
    // Detach need this lock.
    std::lock_guard lock(threadsMutex_);
    for (NetworkThread* thread : threads_)
        thread->CatchUp(now);
}

void NetworkClock::Attach(NetworkThread* thread) {
    std::lock_guard lock(threadsMutex_);
    threads_.push_back(thread);
}

void NetworkClock::Detach(NetworkThread* thread) {
    std::lock_guard lock(threadsMutex_);
    std::erase(threads_, thread);
}

NetworkThread::NetworkThread(NetworkClock& clock) : clock_(clock), now_(clock.Now()) {
    clock_.Attach(this);
    thread_ = std::thread([this] { Run(); });
}

NetworkThread::~NetworkThread() {
    clock_.Detach(this);
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void NetworkThread::After(double seconds, std::function<void()> task) {
    const double at = clock_.Now() + std::max(seconds, 0.0);
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace(at, std::move(task));
    }
    wake_.notify_all();
}

void NetworkThread::CatchUp(double now) {
    std::unique_lock lock(mutex_);
    now_ = now;
    wake_.notify_all();
    // A task that adds another with no delay makes it due at once, so that one is waited for too.
    idle_.wait(lock, [this] { return stop_ || (!running_ && !Due()); });
}

void NetworkThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || Due(); });
        if (stop_) break;
        auto first = tasks_.begin();
        std::function<void()> task = std::move(first->second);
        tasks_.erase(first);
        running_ = true;
        // Unlocked while the task runs, so it can call After itself.
        lock.unlock();
        task();
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
    idle_.notify_all();
}

void MainLoopQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
}

void MainLoopQueue::Deliver() {
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that work can call Post without blocking on the lock.
        delivering_.swap(posted_);
    }
    for (auto& work : delivering_)
        work();
    delivering_.clear();
}

}  // namespace cd
