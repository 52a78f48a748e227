#pragma once
// Routines: resumable sequences owned by a component and started under a name.
//
//   Routine SumoController::AI_() {
//       co_await waitSeconds(random().range(0.6f, 1.25f));
//       moveTank();
//   }
//   startRoutine("AI_", AI_());
//
// The first step runs inside the start. Routines take their parameters by
// value: a reference parameter may dangle by the time the routine resumes.
#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace qb {

struct RoutineTask;

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it to its end as part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> outer) noexcept;
    void await_resume();

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a task is waiting for; written by the awaitables below.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    long frame = 0;  // the frame in which the wait began; no wait ends before the next
    std::function<bool()> condition;
};

struct Wait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (scaled by the time scale).
Wait waitSeconds(double seconds);
// Waits `seconds` of real time.
Wait waitRealSeconds(double seconds);
// Resumes in the next frame's routine pass.
Wait nextFrame();
// Resumes after this frame is drawn.
Wait endOfFrame();
// Resumes in the first routine pass in which `condition` holds.
Wait waitUntil(std::function<bool()> condition);

}  // namespace qb
