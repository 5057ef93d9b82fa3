#pragma once
// CurrentLanguageObject: the shared object scene buttons call to read or change the language; it
// forwards to the run's CurrentLanguage.

#include "app/current_language.h"

namespace Packs {

class CurrentLanguageObject {
  public:
    explicit CurrentLanguageObject(CurrentLanguage& language) : language_(language) {}

    void SetLanguage(SystemLanguage language) { language_.SetSelectedLanguage(language); }
    SystemLanguage GetSelectedLanguage() const { return language_.SelectedLanguage(); }
    void SetEnglish() { SetLanguage(SystemLanguage::English); }
    void SetVietnamese() { SetLanguage(SystemLanguage::Vietnamese); }
    void SetJapanese() { SetLanguage(SystemLanguage::Japanese); }

  private:
    CurrentLanguage& language_;
};

}  // namespace Packs
