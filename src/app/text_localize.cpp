/*
 * Refreshes a label and callbacks from localised data, on enabling and at each language change
 * until disabled.
 */
#include "app/text_localize.h"

#include "app/text_pattern.h"
#include "core/log.h"

namespace Packs {

void TextLocalize::OnEnable() {
    languageSubscription_ = language_->OnChangedLanguage.Scoped([this](SystemLanguage) { UpdateText(); });
    UpdateText();
}

void TextLocalize::OnDisable() {
    languageSubscription_.Reset();
}

void TextLocalize::UpdateText() {
    if (data == nullptr) {
        Log::Error("TEXT_NULL: {0}", GetNode().Name());
        return;
    }
    std::string text = language_->Text(*data);
    if (upperCaseText) text = TextPattern::ToUpper(text);
    if (textView != nullptr) textView->SetText(text);
    // Callbacks run even without a label and receive the same text, already upper-cased if
    // requested.
    actionSetText.Invoke(text);
}

}  // namespace Packs
