#pragma once
// MainThreadDispatcher: a lock-guarded queue of actions that any thread may post to and that the
// main thread drains once per frame. Actions posted while draining run on the next drain.
//
// Background work that will post its result here can be counted with a BackgroundJob token. Runs
// with a fixed time step wait for the counted work before draining, so a result always arrives on
// the same frame whatever the machine's speed or load (the same script gives the same pictures).

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace Packs {

class MainThreadDispatcher;

// Counts one piece of background work from its start (on the main thread) until the token is
// destroyed or Finish() is called, which the worker does after posting its result.
class BackgroundJob {
  public:
    BackgroundJob() = default;
    explicit BackgroundJob(MainThreadDispatcher* dispatcher);
    BackgroundJob(BackgroundJob&& other) noexcept : dispatcher_(other.dispatcher_) {
        other.dispatcher_ = nullptr;
    }
    BackgroundJob& operator=(BackgroundJob&& other) noexcept;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    ~BackgroundJob() { Finish(); }

    void Finish();

  private:
    MainThreadDispatcher* dispatcher_ = nullptr;
};

class MainThreadDispatcher {
  public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    // Runs the actions queued so far, in order; returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;

    // Starts counting a piece of background work (see BackgroundJob).
    BackgroundJob StartBackgroundJob() { return BackgroundJob(this); }
    std::size_t RunningBackgroundJobs() const;
    // Blocks until no counted background work is running.
    void WaitForBackgroundJobs();

  private:
    friend class BackgroundJob;
    void JobStarted();
    void JobFinished();

    mutable std::mutex mutex_;
    std::vector<Action> queue_;
    std::size_t runningJobs_ = 0;
    std::condition_variable jobsDone_;
};

}  // namespace Packs
