#pragma once
// TextLocalizeData: one user-visible text in several languages (a pack name, a group name, a
// difficulty word). Lookup falls back to the default language, then to the first entry.
//
// Language selection (the process-wide current language) belongs to the localisation layer; until
// it asks for another language, GetText() reads English.

#include <string>
#include <string_view>
#include <vector>

#include "core/system_language.h"

namespace Packs {

struct TextInLanguage {
    SystemLanguage language = SystemLanguage::English;
    std::string text;
};

class TextLocalizeData {
  public:
    std::vector<TextInLanguage> data;
    SystemLanguage defaultLanguage = SystemLanguage::English;

    TextLocalizeData() = default;
    // A text with a single English entry.
    explicit TextLocalizeData(std::string englishText);

    // The text of the first entry in `language`; else of the first entry in defaultLanguage; else of
    // the first entry; the empty text when there are no entries.
    std::string GetText(SystemLanguage language) const;
    std::string GetText() const { return GetText(SystemLanguage::English); }
    bool Empty() const { return data.empty(); }
};

}  // namespace Packs
