/*
 * Passes control between awaiting coroutines, records what they wait for and stops them. A nested
 * task shares its root's TaskState, whose leaf is the coroutine to resume next. Stopping a running
 * task only flags it.
 */
#include "engine/task.h"

#include <exception>
#include <stdexcept>

#include "core/log.h"
#include "engine/task_scheduler.h"

namespace Packs {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    auto& state = promise.state;
    if (promise.continuation && state && !state->stopRequested) {
        state->leaf = promise.continuation;
        return promise.continuation;
    }
    if (state && !promise.continuation) state->finished = true;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A task stopped on an exception: {0}", e.what());
    } catch (...) {
        Log::Error("A task stopped on an unknown exception");
    }
    // With the flag set, FinalAwaiter does not resume the parent, so an exception in a nested task
    // ends the whole chain.
    if (state) state->stopRequested = true;
}

namespace detail {
void WaitAwaiter::await_suspend(Task::Handle h) {
    TaskState& st = *h.promise().state;
    st.leaf = h;
    st.wait = kind;
    st.until = std::move(predicate);
    TaskScheduler& scheduler = *st.scheduler;
    st.waitFrame = scheduler.clock_.frameCount();
    st.waitPhase = scheduler.phase_;
    if (kind == TaskWait::Seconds) st.wakeAt = scheduler.clock_.time() + seconds;
    if (kind == TaskWait::RealSeconds) st.wakeAt = scheduler.clock_.realtimeSinceStartup() + seconds;
}
}  // namespace detail

void TaskHandle::Stop() {
    auto s = state_.lock();
    if (!s || s->finished) return;
    s->stopRequested = true;
    // A running coroutine must not lose its own frame; Resume destroys the frames once control is
    // back there.
    if (!s->running) s->DestroyFrames();
}

}  // namespace Packs
