/*
 * Runs a race of worker threads for the level asked for last. Request puts a Job in place and
 * wakes the workers; each that joins takes a racer number under the mutex, makes its level with
 * the mutex released, and reports back under it. The first level made goes to ready_, where
 * TakeReady picks it up. Requests are numbered, so a result that comes back after a newer Request
 * is dropped.
 */
#include "level_gen/endless_level_queue.h"

#include <algorithm>

namespace GameComponents {

EndlessLevelQueue::EndlessLevelQueue(Maker maker, int racers)
    : maker_(std::move(maker)), racers_(std::max(1, racers)) {
    for (int i = 0; i < racers_; ++i) workers_.emplace_back([this] { Run(); });
}

EndlessLevelQueue::~EndlessLevelQueue() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Without this the joins below would wait for makers still at work.
        if (job_) job_->cancel->store(true);
    }
    wake_.notify_all();
    idle_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

int EndlessLevelQueue::RacersFor(unsigned hardwareThreads) {
    constexpr int kMostRacers = 4;
    if (hardwareThreads <= 2) return 1;
    return std::min(kMostRacers, static_cast<int>(hardwareThreads) - 1);
}

void EndlessLevelQueue::Request(const EndlessLevelCode& from, int tries) {
    {
        std::lock_guard lock(mutex_);
        // The flag belongs to the job, not to the queue: raising the old one cannot stop the
        // racers of the new one.
        if (job_) job_->cancel->store(true);
        Job job;
        job.from = from;
        job.tries = std::max(1, tries);
        job.request = ++request_;
        job.cancel = std::make_shared<std::atomic<bool>>(false);
        job.racers = job.tries == 1 ? 1 : racers_;
        job_ = std::move(job);
        ready_.reset();
        failed_ = false;
    }
    wake_.notify_all();
}

std::optional<EndlessLevel> EndlessLevelQueue::TakeReady(bool* failed) {
    std::lock_guard lock(mutex_);
    if (failed) *failed = failed_;
    std::optional<EndlessLevel> out = std::move(ready_);
    // An optional that was moved from still holds a value, so without the reset the next call
    // would hand over an emptied level.
    ready_.reset();
    return out;
}

bool EndlessLevelQueue::Pending() const {
    return job_ && !job_->won && job_->finished < job_->racers;
}

bool EndlessLevelQueue::Busy() const {
    std::lock_guard lock(mutex_);
    return Pending();
}

void EndlessLevelQueue::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || !Pending(); });
}

void EndlessLevelQueue::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || (job_ && !job_->won && job_->started < job_->racers); });
        if (stop_) return;
        Job& job = *job_;
        const int racer = job.started++;
        EndlessLevelCode code = job.from;
        // Each racer its own seeds (wrapping around, as seeds do).
        code.seed += static_cast<uint32_t>(racer) * static_cast<uint32_t>(job.tries);
        // With 16 tries, racer 2 starts 32 seeds after the first. These copies are made before
        // unlocking because a Request may replace job_, and with it `job`, while the maker runs.
        const int tries = job.tries;
        const unsigned long long request = job.request;
        const std::shared_ptr<std::atomic<bool>> cancel = job.cancel;
        lock.unlock();
        std::optional<EndlessLevel> made =
            maker_ ? maker_(code, tries, *cancel) : EndlessLevelMaker::MakeFrom(code, tries, cancel.get());
        lock.lock();
        if (job_ && job_->request == request) {  // else asked for another one meanwhile
            ++job_->finished;
            if (made && !job_->won) {
                job_->won = true;
                ready_ = std::move(made);
                cancel->store(true);  // the other racers' levels are wanted no more
            } else if (!job_->won && job_->finished == job_->racers) {
                // Failure is known once the last racer is back without a level; until then another
                // may still win.
                failed_ = true;
            }
        }
        idle_.notify_all();
    }
}

}  // namespace GameComponents
