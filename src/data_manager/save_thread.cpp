/*
 * Queues jobs from callers and runs them one at a time on a single thread; one mutex guards the
 * queue and both flags.
 */
#include "data_manager/save_thread.h"

namespace Packs {

SaveThread::SaveThread() : thread_([this] { Run(); }) {}

SaveThread::~SaveThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, or Run could test its condition, miss the wake-up and sleep
        // forever.
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveThread::Post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void SaveThread::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

void SaveThread::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing is left to write
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before unlocking: once the last job is popped the queue is empty, and WaitIdle would
        // return mid-job.
        running_ = true;
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace Packs
