// libFuzzer target: the text catalogue (assets/text/texts.json). A catalogue that loads must answer
// every key in every language.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/text_catalog.h"
#include "core/text_keys.h"
#include "quiet_log.h"

// Loads a text catalogue from the fuzz bytes, aborts if a refusal leaves the error empty, and
// otherwise looks up each listed key, without a language and in Japanese.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Packs::TextCatalog;
    std::string error;
    auto catalog =
        TextCatalog::LoadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", error);
    if (!catalog) {
        if (error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    // The answers are discarded, so this loop finds crashes, not wrong or missing texts.
    for (Packs::TextKey key : Packs::TextKeys::All) {
        (void)catalog->Text(key);
        (void)catalog->Text(key, Packs::SystemLanguage::Japanese);
    }
    (void)catalog->CheckKeys(Packs::TextKeys::All);
    return 0;
}
