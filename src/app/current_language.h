#pragma once
// CurrentLanguage: the language every text is shown in, one object for the whole run (owned by the
// composition root and shared by reference). This game shows English only
// (isOnlyUseEnglishLanguage), so SelectedLanguage() is English whatever is stored; the stored
// preference "CurrentLanguage" and the change event still work as they would with more languages.
//
//   CurrentLanguage language(platform.Prefs());
//   auto sub = language.OnChangedLanguage.Scoped([](SystemLanguage l) { ... });
//   label.SetText(language.Text(someTextData));

#include <string>

#include "core/event.h"
#include "core/system_language.h"
#include "core/text_localize_data.h"
#include "engine/i_prefs.h"

namespace Packs {

class CurrentLanguage {
  public:
    static constexpr const char* kPrefKey = "CurrentLanguage";

    // `systemLanguage` is the device's language, used when nothing (or nothing readable) is stored.
    explicit CurrentLanguage(IPrefs& prefs, SystemLanguage systemLanguage = SystemLanguage::English)
        : prefs_(prefs), systemLanguage_(systemLanguage) {}
    CurrentLanguage(const CurrentLanguage&) = delete;
    CurrentLanguage& operator=(const CurrentLanguage&) = delete;

    bool isOnlyUseEnglishLanguage = true;

    // English when isOnlyUseEnglishLanguage; else the stored language name, the device's
    // language when none is stored or the stored name is not a language.
    SystemLanguage SelectedLanguage() const;
    // Stores the language's name under "CurrentLanguage", then raises OnChangedLanguage.
    void SetSelectedLanguage(SystemLanguage language);

    // The text of `data` in the selected language.
    std::string Text(const TextLocalizeData& data) const { return data.GetText(SelectedLanguage()); }

    Event<SystemLanguage> OnChangedLanguage;

  private:
    IPrefs& prefs_;
    SystemLanguage systemLanguage_;
};

}  // namespace Packs
