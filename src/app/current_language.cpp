/*
 * Resolves the display language from the English-only flag, then the stored name, then the device
 * language; a change is stored before the event is raised, so listeners find it saved.
 */
#include "app/current_language.h"

namespace Packs {

SystemLanguage CurrentLanguage::SelectedLanguage() const {
    if (isOnlyUseEnglishLanguage) return SystemLanguage::English;
    const std::string stored = prefs_.GetString(kPrefKey, std::string(ToString(systemLanguage_)));
    return ParseSystemLanguage(stored).value_or(systemLanguage_);
}

void CurrentLanguage::SetSelectedLanguage(SystemLanguage language) {
    prefs_.SetString(kPrefKey, std::string(ToString(language)));
    OnChangedLanguage.Raise(language);
}

}  // namespace Packs
