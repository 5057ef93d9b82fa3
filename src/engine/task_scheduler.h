#pragma once
// TaskScheduler: runs the engine's coroutine tasks against a FrameClock. The engine calls
// Tick() once per frame after the components' Update and TickEndOfFrame() after drawing.

#include <memory>
#include <vector>

#include "core/frame_clock.h"
#include "engine/task.h"

namespace Packs {

class TaskScheduler {
  public:
    explicit TaskScheduler(const FrameClock& clock) : clock_(clock) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the task at once up to its first wait and keeps it until it ends or is stopped.
    // `owner` groups tasks for StopAll (usually the owning component).
    TaskHandle Start(Task task, const void* owner = nullptr);
    void StopAll(const void* owner);
    void StopEverything();

    void Tick();
    void TickEndOfFrame();

    // Tasks started and not yet ended or stopped.
    std::size_t Count() const;

  private:
    friend struct detail::WaitAwaiter;
    friend class TaskHandle;

    void RunPhase(int phase);
    void Resume(TaskState& state);
    void Purge();

    const FrameClock& clock_;
    std::vector<std::shared_ptr<TaskState>> tasks_;
    int phase_ = 0;  // 0 start/update, 1 frame tick, 2 end of frame
    int depth_ = 0;  // > 0 while resuming: purge waits
};

}  // namespace Packs
