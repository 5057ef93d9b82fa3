#pragma once
// Task: a C++20 coroutine run by the engine's TaskScheduler, for timed steps that resume each
// frame or after some time.
//
//   Task Blink(Image& img) {
//       for (int i = 0; i < 3; ++i) {
//           img.SetAlpha(0);
//           co_await Seconds(0.2);      // scaled game time
//           img.SetAlpha(1);
//           co_await NextFrame();
//       }
//       co_await Until([&] { return ready; });
//       co_await OtherTask();           // runs a nested task to its end
//   }
//   TaskHandle h = component.StartTask(Blink(img));   h.Stop();
//
// Waits (all measured on the engine's FrameClock):
//   NextFrame()       resumes in the next frame, after the components' Update
//   EndOfFrame()      resumes at the end of this frame, after the frame was drawn
//   Seconds(s)        resumes in the first later frame at which s seconds of game time passed
//   RealSeconds(s)    the same on unscaled real time
//   Until(pred)       goes on at once when pred() holds, else checks once per frame
// A task never resumes twice in one frame phase, and never in the frame phase it suspended in.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Packs {

class TaskScheduler;

enum class TaskWait { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

// Shared by the root coroutine and every nested task it awaits.
struct TaskState {
    std::coroutine_handle<> root;  // owned: destroyed when the task stops or the state dies
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine, resumed next
    TaskWait wait = TaskWait::None;
    double wakeAt = 0;
    std::uint64_t waitFrame = 0;  // frame (and phase) in which the wait began
    int waitPhase = 0;
    std::function<bool()> until;
    const void* owner = nullptr;
    TaskScheduler* scheduler = nullptr;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    ~TaskState() {
        if (root) root.destroy();
    }
    void DestroyFrames() {
        if (root) root.destroy();
        root = {};
        leaf = {};
        finished = true;
    }
};

class [[nodiscard]] Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::shared_ptr<TaskState> state;
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it as part of the awaiting task, to its end.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            auto& state = parent.promise().state;
            child.promise().state = state;
            child.promise().continuation = parent;
            state->leaf = child;
            return child;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

  private:
    Handle handle_;
};

// Awaitables. Each records its wait in the task's shared state and suspends.
namespace detail {
struct WaitAwaiter {
    TaskWait kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const { return kind == TaskWait::Until && predicate && predicate(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() {
    return {TaskWait::NextFrame, 0, {}};
}
inline detail::WaitAwaiter EndOfFrame() {
    return {TaskWait::EndOfFrame, 0, {}};
}
inline detail::WaitAwaiter Seconds(double seconds) {
    return {TaskWait::Seconds, seconds, {}};
}
inline detail::WaitAwaiter RealSeconds(double seconds) {
    return {TaskWait::RealSeconds, seconds, {}};
}
inline detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return {TaskWait::Until, 0, std::move(predicate)};
}

// A weak handle to a started task.
class TaskHandle {
  public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

    // Stops the task: it never resumes again. A task may stop itself.
    void Stop();
    // Started and neither finished nor stopped.
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->finished && !s->stopRequested;
    }
    bool Valid() const { return !state_.expired(); }
    void Reset() { state_.reset(); }

  private:
    std::weak_ptr<TaskState> state_;
};

}  // namespace Packs
