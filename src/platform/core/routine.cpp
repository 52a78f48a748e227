/*
 * Moves control between nested coroutines and records what a paused one waits for. Awaiting a
 * Routine runs it at once under the same task; when it ends, its caller resumes directly, and the
 * end of the outermost one marks the task finished.
 */
#include "platform/core/routine.h"

#include "platform/core/engine.h"
#include "platform/core/routine_task.h"

namespace qb {

RoutineTask*& RoutineTask::active() {
    static thread_local RoutineTask* task = nullptr;
    return task;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> outer) noexcept {
    auto& inner = handle_.promise();
    inner.task = outer.promise().task;
    inner.continuation = outer;
    // The task's current handle follows the innermost coroutine on the way in; the final awaiter
    // sets it back to the caller.
    if (inner.task) inner.task->current = handle_;
    return handle_;
}

void Routine::await_resume() {
    // An error stored by the inner routine surfaces here, in the caller that awaited it.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    if (RoutineTask* task = h.promise().task) {
        task->wait = std::move(wait);
        if (Engine* e = Engine::currentOrNull()) task->wait.frame = e->time().frameCount;
        task->current = h;
    }
}

Wait waitSeconds(double seconds) {
    Engine& e = Engine::current();
    // The deadline is fixed when the wait is made, not when it is awaited: 3 seconds asked for at
    // time 12 gives 15.
    return Wait{{WaitKind::GameTime, e.time().time + seconds}};
}
Wait waitRealSeconds(double seconds) {
    Engine& e = Engine::current();
    return Wait{{WaitKind::RealTime, e.time().realTime + seconds}};
}
Wait nextFrame() { return Wait{{WaitKind::NextFrame}}; }
Wait endOfFrame() { return Wait{{WaitKind::EndOfFrame}}; }
Wait waitUntil(std::function<bool()> condition) {
    Wait w;
    w.wait.kind = WaitKind::Until;
    w.wait.condition = std::move(condition);
    return w;
}

}  // namespace qb
