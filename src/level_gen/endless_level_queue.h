#pragma once
// EndlessLevelQueue: makes endless levels on worker threads, one ahead of play. Ask for a level with
// Request; the workers make it and TakeReady hands it over on the asking thread. A new request
// replaces the one before: a level not yet started is forgotten, and one being made is cancelled, as
// it is when the queue goes, so neither a new choice of board nor quitting waits for a level nobody
// will play.
//
// How long a seed takes to give a unique level varies a lot (on the large hexagonal boards from
// under a second to more than a minute). So when any seed will do, several workers race: each
// takes seeds of its own, the first level made is the one handed over, and the others are
// cancelled. A level's code names the seed it came from, so it opens that same level again. A
// request for exactly one code runs on one worker.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "level_gen/endless_level_maker.h"

namespace GameComponents {

class EndlessLevelQueue {
  public:
    // What makes the levels on a worker: the first of `tries` seeds from the code that gives one.
    // Once `cancel` is true nobody wants the level any more: the maker should give up soon.
    using Maker = std::function<std::optional<EndlessLevel>(const EndlessLevelCode& from, int tries,
                                                            const std::atomic<bool>& cancel)>;

    // `maker` empty: the shipped generator (EndlessLevelMaker::MakeFrom). `racers`: the workers
    // that race for a level any seed will do (at least 1).
    explicit EndlessLevelQueue(Maker maker = {}, int racers = 1);
    ~EndlessLevelQueue();
    EndlessLevelQueue(const EndlessLevelQueue&) = delete;
    EndlessLevelQueue& operator=(const EndlessLevelQueue&) = delete;

    // The racers for a machine with this many hardware threads (0: unknown): one thread stays for
    // the game's frames, and at most four race.
    static int RacersFor(unsigned hardwareThreads);

    // Forgets any level made or asked for before and asks for this one: with `tries` 1 exactly that
    // code's level; else the first level made from the seeds of the racers, racer i taking the
    // `tries` seeds from `from`'s seed + i × `tries` on.
    void Request(const EndlessLevelCode& from, int tries = 16);
    // The level asked for last, once made; nullopt while it is being made (or nothing was asked).
    // `failed` tells when no seed gave a level.
    std::optional<EndlessLevel> TakeReady(bool* failed = nullptr);
    // Whether a level asked for is still being made.
    bool Busy() const;
    // Blocks until no level asked for is still being made.
    void WaitIdle();
    int Racers() const { return racers_; }

  private:
    // One request and how its racers stand.
    struct Job {
        EndlessLevelCode from;
        int tries = 1;
        unsigned long long request = 0;
        std::shared_ptr<std::atomic<bool>> cancel;  // raised when the level is no longer wanted
        int racers = 1;
        int started = 0;
        int finished = 0;
        bool won = false;  // a racer made the level
    };

    void Run();
    bool Pending() const;  // under mutex_

    const Maker maker_;
    const int racers_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> job_;          // the request asked for last
    unsigned long long request_ = 0;  // counts requests: a level of an older one is dropped
    std::optional<EndlessLevel> ready_;
    bool failed_ = false;
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace GameComponents
