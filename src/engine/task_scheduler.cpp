/*
 * Keeps started tasks in tasks_ and resumes those whose wait is over. Start runs a task to its
 * first wait; afterwards RunPhase tests its wait against the clock and calls Resume, during which
 * the coroutine records its next wait. Ended tasks stay listed until Purge, which holds off while
 * a task is being resumed.
 */
#include "engine/task_scheduler.h"

#include <algorithm>

namespace Packs {

namespace {
constexpr int kPhaseUpdate = 0;
constexpr int kPhaseFrame = 1;
constexpr int kPhaseEnd = 2;
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

TaskScheduler::~TaskScheduler() {
    // Frame and state hold each other through the promise, so dropping tasks_ alone would not free
    // suspended tasks.
    StopEverything();
}

TaskHandle TaskScheduler::Start(Task task, const void* owner) {
    if (!task.Valid()) return {};
    auto state = std::make_shared<TaskState>();
    Task::Handle h = task.Release();
    h.promise().state = state;
    state->root = h;
    state->leaf = h;
    state->owner = owner;
    state->scheduler = this;
    // Listed before its first step, so that StopAll can reach it from inside that step.
    tasks_.push_back(state);
    Resume(*state);
    return TaskHandle(state);
}

void TaskScheduler::StopAll(const void* owner) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto state = tasks_[i];
        if (state->owner == owner && !state->finished) TaskHandle(state).Stop();
    }
    Purge();
}

void TaskScheduler::StopEverything() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto state = tasks_[i];
        if (!state->finished) TaskHandle(state).Stop();
    }
    Purge();
}

void TaskScheduler::Tick() {
    RunPhase(kPhaseFrame);
}
void TaskScheduler::TickEndOfFrame() {
    RunPhase(kPhaseEnd);
    // An EndOfFrame wait begun before the next Tick then records phase 0 and can end in that same
    // frame.
    phase_ = kPhaseUpdate;
}

std::size_t TaskScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& s) { return !s->finished && !s->stopRequested; }));
}

void TaskScheduler::RunPhase(int phase) {
    phase_ = phase;
    const std::uint64_t frame = clock_.frameCount();
    // Tasks started during this phase lie past count and are first tested in a later phase.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        std::shared_ptr<TaskState> state = tasks_[i];
        if (state->finished || state->stopRequested || state->running) continue;
        const bool laterFrame = frame > state->waitFrame;
        bool ready = false;
        switch (state->wait) {
            case TaskWait::None:
                break;
            case TaskWait::NextFrame:
                ready = phase == kPhaseFrame && laterFrame;
                break;
            case TaskWait::Seconds:
                // The epsilon absorbs rounding: ten steps of 0.1 add up to just under 1 and still
                // end a wait of 1 second.
                ready = phase == kPhaseFrame && laterFrame && clock_.time() + kTimeEpsilon >= state->wakeAt;
                break;
            case TaskWait::RealSeconds:
                ready = phase == kPhaseFrame && laterFrame &&
                        clock_.realtimeSinceStartup() + kTimeEpsilon >= state->wakeAt;
                break;
            case TaskWait::Until:
                ready = phase == kPhaseFrame && laterFrame && (!state->until || state->until());
                break;
            case TaskWait::EndOfFrame:
                // A wait begun in phase 0 or 1 of frame 7 ends with frame 7; one begun in phase 2
                // ends with frame 8.
                ready = phase == kPhaseEnd && (laterFrame || state->waitPhase < kPhaseEnd);
                break;
        }
        if (ready) Resume(*state);
    }
    Purge();
}

void TaskScheduler::Resume(TaskState& state) {
    if (!state.leaf || state.finished) return;
    // Cleared first, since the coroutine sets its next wait inside resume().
    state.wait = TaskWait::None;
    state.until = nullptr;
    state.running = true;
    ++depth_;
    std::coroutine_handle<> leaf = state.leaf;
    leaf.resume();
    --depth_;
    state.running = false;
    if (state.finished || state.stopRequested) state.DestroyFrames();
}

void TaskScheduler::Purge() {
    // Erasing now would shift the indexes RunPhase is looping over.
    if (depth_ > 0) return;
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& s) { return s->finished; }),
                 tasks_.end());
}

}  // namespace Packs
