#pragma once
// DownloadManagerHelper: hosts the leaderboard's web requests for the whole run, so that they outlive
// the screens that started them. Each request is a task with an id; a stopped task's completion is
// dropped (its callback never runs). Completions arrive on the main thread (the engine's IHttp).

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/i_http.h"

namespace GameComponents {

class DownloadManagerHelper {
  public:
    using TaskId = std::uint64_t;
    static constexpr TaskId kNoTask = 0;

    explicit DownloadManagerHelper(Packs::IHttp& http) : http_(http) {}
    DownloadManagerHelper(const DownloadManagerHelper&) = delete;
    DownloadManagerHelper& operator=(const DownloadManagerHelper&) = delete;

    TaskId Get(const std::string& url, double timeoutSeconds, Packs::HttpCallback done);
    TaskId PostForm(const std::string& url, const Packs::FormFields& fields, double timeoutSeconds,
                    Packs::HttpCallback done);
    // Drops the task's completion; nothing when it has already ended.
    void Stop(TaskId id);
    bool IsRunning(TaskId id) const { return running_->count(id) > 0; }
    std::size_t RunningCount() const { return running_->size(); }

  private:
    Packs::HttpCallback Wrap(TaskId id, Packs::HttpCallback done);

    Packs::IHttp& http_;
    TaskId next_ = 1;
    // Shared with the completions, which may arrive after this object is gone.
    std::shared_ptr<std::set<TaskId>> running_ = std::make_shared<std::set<TaskId>>();
};

}  // namespace GameComponents
