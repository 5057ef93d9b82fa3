#pragma once
// AsyncTextAssetLoader: reads a text file on a worker thread and hands the result back through the
// main-thread dispatcher, so `done` runs when the main thread next drains it (once per frame).
// The destructor waits for the reads still running; their results are still handed back.

#include <atomic>
#include <list>
#include <memory>
#include <thread>

#include "core/main_thread_dispatcher.h"
#include "level_data/i_text_asset_loader.h"

namespace GameComponents {

class AsyncTextAssetLoader : public ITextAssetLoader {
  public:
    explicit AsyncTextAssetLoader(Packs::MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    ~AsyncTextAssetLoader() override;
    AsyncTextAssetLoader(const AsyncTextAssetLoader&) = delete;
    AsyncTextAssetLoader& operator=(const AsyncTextAssetLoader&) = delete;

    void LoadAsync(const std::string& path, Done done) override;

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void JoinFinished();

    Packs::MainThreadDispatcher& dispatcher_;
    std::list<Worker> workers_;
};

}  // namespace GameComponents
