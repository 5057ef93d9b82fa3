#pragma once
// Helpers for tests of level packs: a text loader completed by hand and a frame loop that drains the
// main-thread dispatcher until a condition holds.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/main_thread_dispatcher.h"
#include "level_data/i_text_asset_loader.h"

namespace TestPacks {

// Records every load; the test decides when and how each completes.
class ManualTextLoader : public GameComponents::ITextAssetLoader {
  public:
    struct Request {
        std::string path;
        Done done;
    };
    void LoadAsync(const std::string& path, Done done) override {
        requests.push_back({path, std::move(done)});
    }

    // Completes the oldest open request with a text, or as unreadable when `text` is null.
    void Complete(const char* text) {
        ASSERT_LT(completed, requests.size()) << "no open load";
        GameComponents::TextLoadResult result;
        result.ok = text != nullptr;
        if (text)
            result.text = text;
        else
            result.error = "No such file or directory";
        requests[completed++].done(std::move(result));
    }

    std::vector<Request> requests;
    std::size_t completed = 0;
};

// Runs frames (drains the dispatcher) until `done` holds. The time limit only keeps a broken build
// from hanging; no result depends on timing.
inline bool DrainUntil(Packs::MainThreadDispatcher& dispatcher, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        if (dispatcher.Drain() == 0) std::this_thread::yield();
    }
    return true;
}

inline std::string FixturePath(const std::string& name) {
    return std::string(PIPEWORK_SOURCE_DIR) + "/tests/fixtures/packs/" + name;
}

}  // namespace TestPacks
