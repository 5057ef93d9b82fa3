#pragma once
// ISaveWorker: where the coalescing saver's writes run. SaveThread runs them on a thread of its own;
// a test runs them by hand, so that it decides when a write is in flight and when it lands.

#include <functional>

namespace Packs {

class ISaveWorker {
  public:
    virtual ~ISaveWorker() = default;
    // Runs the job later, away from the caller's frame; jobs run one at a time, in posting order.
    virtual void Post(std::function<void()> job) = 0;
    // Returns once every job posted so far has run.
    virtual void WaitIdle() = 0;
};

}  // namespace Packs
