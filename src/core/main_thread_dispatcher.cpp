/*
 * Passes work between threads under one mutex that guards both the action queue and the count of
 * running jobs. A worker enqueues its result before finishing its token, so a thread that waits
 * for a zero count and then drains finds that result.
 */
#include "core/main_thread_dispatcher.h"

namespace Packs {

BackgroundJob::BackgroundJob(MainThreadDispatcher* dispatcher) : dispatcher_(dispatcher) {
    if (dispatcher_) dispatcher_->JobStarted();
}

BackgroundJob& BackgroundJob::operator=(BackgroundJob&& other) noexcept {
    if (this != &other) {
        // The job already held must be ended first, or its count would stay raised and
        // WaitForBackgroundJobs would never return.
        Finish();
        dispatcher_ = other.dispatcher_;
        other.dispatcher_ = nullptr;
    }
    return *this;
}

void BackgroundJob::Finish() {
    if (dispatcher_) dispatcher_->JobFinished();
    dispatcher_ = nullptr;
}

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) return;
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::Drain() {
    std::vector<Action> batch;
    {
        // The lock covers only the swap, so an action may itself call Enqueue without deadlocking
        // on the mutex.
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& action : batch) action();
    return batch.size();
}

std::size_t MainThreadDispatcher::Pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

std::size_t MainThreadDispatcher::RunningBackgroundJobs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return runningJobs_;
}

void MainThreadDispatcher::WaitForBackgroundJobs() {
    std::unique_lock<std::mutex> lock(mutex_);
    jobsDone_.wait(lock, [this] { return runningJobs_ == 0; });
}

void MainThreadDispatcher::JobStarted() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++runningJobs_;
}

void MainThreadDispatcher::JobFinished() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (runningJobs_ > 0) --runningJobs_;
    }
    jobsDone_.notify_all();
}

}  // namespace Packs
