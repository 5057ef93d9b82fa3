/*
 * Turns values into label text: numbers become strings first and then fill the localised pattern,
 * while SetFirstString bypasses it.
 */
#include "app/text_format_view.h"

#include "app/text_pattern.h"
#include "core/log.h"

namespace Packs {

void TextFormatView::SetString(const std::vector<std::string>& inputs) {
    // Stored before the pattern check, so the inputs are kept even when the call ends in the
    // error.
    lastInputs_ = inputs;
    if (format == nullptr) {
        Log::Error("TEXT_NULL: {0}", GetNode().Name());
        return;
    }
    const std::string text = TextPattern::Fill(language_->Text(*format), inputs);
    if (textView != nullptr) textView->SetText(text);
}

void TextFormatView::SetDouble(double input) {
    SetString({TextPattern::FormatDouble(input)});
}

void TextFormatView::SetFirstString(const std::vector<std::string>& inputs) {
    if (inputs.empty()) return;
    if (textView != nullptr) textView->SetText(inputs.front());
}

}  // namespace Packs
