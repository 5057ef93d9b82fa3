// libFuzzer target: the pack catalogue (assets/config/packs.json). A catalogue that loads must name
// every pack it lists; the packs' texts are absent, so their look-ups read nothing.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/main_thread_dispatcher.h"
#include "level_data/i_text_asset_loader.h"
#include "level_data/pack_catalog.h"
#include "quiet_log.h"

namespace {

// Loads a catalogue from the fuzz bytes and aborts when a refusal gives no reason or a listed pack
// is not found by its own ids. Text requests go to a loader that queues a failed result on the
// dispatcher, so a callback never runs inside LoadAsync itself.
class AbsentLoader : public GameComponents::ITextAssetLoader {
  public:
    explicit AbsentLoader(Packs::MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}
    void LoadAsync(const std::string& path, Done done) override {
        dispatcher_.Enqueue([path, done = std::move(done)] { done({false, "", "absent: " + path}); });
    }

  private:
    Packs::MainThreadDispatcher& dispatcher_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using GameComponents::PackCatalog;
    // Declared before the loader, which keeps a reference to it, and so destroyed after it.
    Packs::MainThreadDispatcher dispatcher;
    AbsentLoader loader(dispatcher);
    std::string error;
    auto catalog = PackCatalog::LoadText(std::string_view(reinterpret_cast<const char*>(data), size),
                                         "/nonexistent/fuzz-assets", dispatcher, loader, error);
    if (!catalog) {
        if (error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    for (const auto& pack : catalog->packs()) {
        // Compares addresses, so two listed packs sharing an id would also abort: one look-up
        // cannot return both.
        if (catalog->FindPackById(pack->IdPack()) != pack.get() ||
            catalog->FindPack(pack->IdPackString()) != pack.get()) {
            std::fprintf(stderr, "a pack is not found by its own ids\n");
            std::abort();
        }
        (void)pack->NamePack();
    }
    for (const char* list : {"daily", "weekly", "timeTrial", ""}) (void)catalog->List(list);
    // Runs the queued callbacks while the catalogue and loader still exist.
    dispatcher.Drain();
    return 0;
}
