// Routines: delayed work of a component written as a C++20 coroutine.
//
//     Routine LoseTime() {
//         for (;;) {
//             co_await WaitSeconds(3);
//             ...
//         }
//     }
//     void Start() override { StartRoutine(LoseTime(), "LoseTime"); }
//
// A routine runs at once up to its first wait. Waits count scaled game time (WaitSeconds) or frames
// (NextFrame) and resume in the routine phase of a later frame. A routine ends when it returns, when
// its component's object is deactivated or destroyed, or when its scene unloads.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace cd {

class Routine {
  public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds };
        Wait wait = Wait::None;
        double resumeAt = 0;      ///< game time at which a WaitSeconds is over
        long long waitFrame = 0;  ///< frame in which the routine suspended

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

/// Suspends the routine until `seconds` of scaled game time have passed (at least one frame).
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

/// Suspends the routine until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace cd
