/*
 * Runs each file read on its own thread and passes the result to the main thread through the
 * dispatcher. Every LoadAsync first reaps finished threads, and the destructor joins the rest,
 * since destroying a joinable std::thread terminates the program.
 */
#include "level_data/async_text_asset_loader.h"

#include <atomic>
#include <memory>

#include "level_data/text_file.h"

namespace GameComponents {

AsyncTextAssetLoader::~AsyncTextAssetLoader() {
    for (auto& worker : workers_)
        if (worker.thread.joinable()) worker.thread.join();
}

void AsyncTextAssetLoader::JoinFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        // The flag is the worker's last step, so this join waits only for the thread to exit.
        if (it->finished->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void AsyncTextAssetLoader::LoadAsync(const std::string& path, Done done) {
    JoinFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    Packs::MainThreadDispatcher* dispatcher = &dispatcher_;
    std::thread thread([path, done = std::move(done), finished, dispatcher,
                        job = dispatcher_.StartBackgroundJob()]() mutable {
        TextFileResult file = ReadTextFile(path);
        auto result = std::make_shared<TextLoadResult>();
        result->ok = file.ok;
        result->text = std::move(file.text);
        result->error = std::move(file.error);
        // The result is queued before the job is finished, so the job stays open until the
        // callback is in the dispatcher.
        dispatcher->Enqueue([done = std::move(done), result]() { done(std::move(*result)); });
        job.Finish();
        finished->store(true);
    });
    workers_.push_back({std::move(thread), std::move(finished)});
}

}  // namespace GameComponents
