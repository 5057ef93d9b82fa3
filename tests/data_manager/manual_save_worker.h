#pragma once
// ManualSaveWorker: keeps the posted save jobs until the test lets them land, so a test decides
// when a write is in flight; waiting for idle runs them on the spot, as a joined thread would have.

#include <functional>
#include <vector>

#include "data_manager/i_save_worker.h"

namespace PackTests {

class ManualSaveWorker : public Packs::ISaveWorker {
  public:
    void Post(std::function<void()> job) override {
        jobs_.push_back(std::move(job));
        ++posted_;
    }
    void WaitIdle() override { Land(); }

    // Runs every job posted so far.
    void Land() {
        std::vector<std::function<void()>> jobs;
        jobs.swap(jobs_);
        for (auto& job : jobs) job();
    }
    int Posted() const { return posted_; }
    bool InFlight() const { return !jobs_.empty(); }

  private:
    std::vector<std::function<void()>> jobs_;
    int posted_ = 0;
};

}  // namespace PackTests
