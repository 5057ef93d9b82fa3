#include "level_gen/endless_level_queue.h"

namespace Packs {

EndlessLevelQueue::EndlessLevelQueue(Maker maker) : maker_(std::move(maker)), worker_([this] { Run(); }) {}

EndlessLevelQueue::~EndlessLevelQueue() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        wanted_.reset();
        cancel_ = true;
    }
    wake_.notify_all();
    idle_.notify_all();
    worker_.join();
}

void EndlessLevelQueue::Request(const EndlessLevelCode& from, int tries) {
    {
        std::lock_guard lock(mutex_);
        wanted_ = from;
        tries_ = tries;
        ++request_;
        ready_.reset();
        failed_ = false;
        if (working_) cancel_ = true;
    }
    wake_.notify_all();
}

std::optional<EndlessLevel> EndlessLevelQueue::TakeReady(bool* failed) {
    std::lock_guard lock(mutex_);
    if (failed) *failed = failed_;
    std::optional<EndlessLevel> out = std::move(ready_);
    ready_.reset();
    return out;
}

bool EndlessLevelQueue::Busy() const {
    std::lock_guard lock(mutex_);
    return working_ || wanted_.has_value();
}

void EndlessLevelQueue::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || (!working_ && !wanted_.has_value()); });
}

void EndlessLevelQueue::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || wanted_.has_value(); });
        if (stop_) return;
        const EndlessLevelCode code = *wanted_;
        const unsigned long long request = request_;
        const int tries = tries_;
        wanted_.reset();
        working_ = true;
        cancel_ = false;
        lock.unlock();
        std::optional<EndlessLevel> made =
            maker_ ? maker_(code, tries, cancel_) : EndlessLevelMaker::MakeFrom(code, tries, &cancel_);
        lock.lock();
        working_ = false;
        if (request == request_) {  // else asked for another one meanwhile
            failed_ = !made.has_value();
            ready_ = std::move(made);
        }
        idle_.notify_all();
    }
}

}  // namespace Packs
