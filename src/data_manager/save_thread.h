#pragma once
// SaveThread: one thread that runs the posted save jobs in order. Destroying it runs the jobs still
// queued, then joins the thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "data_manager/i_save_worker.h"

namespace Packs {

class SaveThread : public ISaveWorker {
  public:
    SaveThread();
    ~SaveThread() override;
    SaveThread(const SaveThread&) = delete;
    SaveThread& operator=(const SaveThread&) = delete;

    void Post(std::function<void()> job) override;
    void WaitIdle() override;

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;  // a job is being run
    bool stop_ = false;
    std::thread thread_;  // last: starts once the members above exist
};

}  // namespace Packs
