/*
 * Hands requests to the HTTP engine with each callback wrapped, so that it runs only while its id
 * is still in the running set.
 */
#include "leaderboard/download_manager_helper.h"

namespace GameComponents {

// The id is entered before the request starts, so even an immediate completion finds it.
Packs::HttpCallback DownloadManagerHelper::Wrap(TaskId id, Packs::HttpCallback done) {
    running_->insert(id);
    std::weak_ptr<std::set<TaskId>> weak = running_;
    return [weak, id, done = std::move(done)](const Packs::HttpResponse& response) {
        auto running = weak.lock();
        // erase is both the test and the removal: a second completion gets 0, and IsRunning is
        // already false inside `done`.
        if (!running || running->erase(id) == 0) return;  // stopped, or the host is gone
        if (done) done(response);
    };
}

DownloadManagerHelper::TaskId DownloadManagerHelper::Get(const std::string& url, double timeoutSeconds,
                                                         Packs::HttpCallback done) {
    const TaskId id = next_++;
    http_.Get(url, timeoutSeconds, Wrap(id, std::move(done)));
    return id;
}

DownloadManagerHelper::TaskId DownloadManagerHelper::PostForm(const std::string& url,
                                                              const Packs::FormFields& fields,
                                                              double timeoutSeconds,
                                                              Packs::HttpCallback done) {
    const TaskId id = next_++;
    http_.PostForm(url, fields, timeoutSeconds, Wrap(id, std::move(done)));
    return id;
}

// Only the id is forgotten here; the HTTP request itself is not cancelled.
void DownloadManagerHelper::Stop(TaskId id) {
    running_->erase(id);
}

}  // namespace GameComponents
