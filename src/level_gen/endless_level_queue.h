#pragma once
// EndlessLevelQueue: makes endless levels on a worker thread, one ahead of play. Ask for a level with
// Request; the worker makes it (the first seed from the asked one that gives a unique level) and
// TakeReady hands it over on the asking thread. A new request replaces the one before: a level not
// yet started is forgotten, and one being made is cancelled, as it is when the queue goes, so neither
// a new choice of board nor quitting waits for a level nobody will play.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "level_gen/endless_level_maker.h"

namespace Packs {

class EndlessLevelQueue {
  public:
    // What makes the levels on the worker: the first of `tries` seeds from the code that gives one.
    // Once `cancel` is true nobody wants the level any more: the maker should give up soon.
    using Maker = std::function<std::optional<EndlessLevel>(const EndlessLevelCode& from, int tries,
                                                            const std::atomic<bool>& cancel)>;

    // `maker` empty: the shipped generator (EndlessLevelMaker::MakeFrom).
    explicit EndlessLevelQueue(Maker maker = {});
    ~EndlessLevelQueue();
    EndlessLevelQueue(const EndlessLevelQueue&) = delete;
    EndlessLevelQueue& operator=(const EndlessLevelQueue&) = delete;

    // Forgets any level made or asked for before and asks for this one: the first of `tries` seeds
    // from `from` that gives a level (1: exactly that code's level).
    void Request(const EndlessLevelCode& from, int tries = 16);
    // The level asked for last, once made; nullopt while it is being made (or nothing was asked).
    // `failed` tells when no seed gave a level.
    std::optional<EndlessLevel> TakeReady(bool* failed = nullptr);
    // Whether a level asked for is still being made.
    bool Busy() const;
    // Blocks until no level asked for is still being made.
    void WaitIdle();

  private:
    void Run();

    const Maker maker_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<EndlessLevelCode> wanted_;
    int tries_ = 16;
    unsigned long long request_ = 0;  // counts requests: a level of an older one is dropped
    bool working_ = false;
    std::optional<EndlessLevel> ready_;
    bool failed_ = false;
    bool stop_ = false;
    std::atomic<bool> cancel_{false};  // the level being made is no longer wanted
    std::thread worker_;
};

}  // namespace Packs
