#pragma once
// MainThreadDispatcher: a lock-guarded queue of actions that any thread may post to and that the
// main thread drains once per frame. Actions posted while draining run on the next drain.

#include <functional>
#include <mutex>
#include <vector>

namespace Packs {

class MainThreadDispatcher {
  public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    // Runs the actions queued so far, in order; returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Action> queue_;
};

}  // namespace Packs
