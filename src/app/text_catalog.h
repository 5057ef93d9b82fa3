#pragma once
// TextCatalog: the game's localised texts, read from a text catalogue file (assets/text/texts.json):
//
//   { "NoHintsLeft": {"defaultLanguage": "English",
//                     "data": [{"language": "English", "text": "No hints left"}, ...]},
//     "Other": "A text in English only", ... }
//
// Language names are those of SystemLanguage; "defaultLanguage" may be left out (English). Code
// reaches a text by its TextKey; CheckKeys, called once at start-up, reports every key the
// catalogue lacks. A lacking key looked up later reads as its own name, reported once.

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_key.h"
#include "core/text_localize_data.h"

namespace Packs {

class TextCatalog {
  public:
    TextCatalog() = default;

    // A malformed file or entry gives nothing and `error` naming the file and the key.
    static std::optional<TextCatalog> LoadFile(const std::string& path, std::string& error);
    static std::optional<TextCatalog> LoadText(const std::string& text, const std::string& name,
                                               std::string& error);

    // The entry of the key; for a key the catalogue lacks, a text reading as the key's name (with
    // the error "Missing Text: {0}" the first time).
    const TextLocalizeData& Get(TextKey key) const;
    std::string Text(TextKey key, SystemLanguage language = SystemLanguage::English) const {
        return Get(key).GetText(language);
    }
    // The entry, or nullptr.
    const TextLocalizeData* Find(std::string_view key) const;

    // Logs the error "Missing Text: {0}" for each key the catalogue lacks and returns them.
    std::vector<std::string> CheckKeys(std::span<const TextKey> keys) const;

    void Add(std::string key, TextLocalizeData text) { texts_[std::move(key)] = std::move(text); }
    std::size_t Count() const { return texts_.size(); }

  private:
    std::map<std::string, TextLocalizeData, std::less<>> texts_;
    mutable std::set<std::string, std::less<>> reported_;
    mutable std::map<std::string, TextLocalizeData, std::less<>> stand_ins_;
};

}  // namespace Packs
