/*
 * Picks one text from a list of per-language entries; the earliest match wins when a language is
 * listed twice, even if its text is empty.
 */
#include "core/text_localize_data.h"

namespace Packs {

TextLocalizeData::TextLocalizeData(std::string englishText) {
    data.push_back({SystemLanguage::English, std::move(englishText)});
}

std::string TextLocalizeData::GetText(SystemLanguage language) const {
    for (const auto& entry : data)
        if (entry.language == language) return entry.text;
    for (const auto& entry : data)
        if (entry.language == defaultLanguage) return entry.text;
    return data.empty() ? std::string() : data.front().text;
}

}  // namespace Packs
