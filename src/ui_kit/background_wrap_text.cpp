/*
 * Fits a background to its label by measuring the text, counting its characters and applying the
 * size that the static BackgroundSize works out.
 */
#include "ui_kit/background_wrap_text.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/text_measurer.h"
#include "ui_kit/check_text_count.h"

namespace Packs {

Vector2 BackgroundWrapText::BackgroundSize(Vector2 preferred, int characters) {
    // A text 100 wide and 20 high with 5 characters comes to 136, raised to the minimum 220, by
    // 32.
    const float margin = characters < kShortTextCharacters ? kMarginShort : kMarginLong;
    return {std::max(preferred.x + margin, kMinWidth), preferred.y + kMarginHeight};
}

void BackgroundWrapText::setText(const std::string& value) {
    text_.SetText(value);
    Refit();
}

void BackgroundWrapText::setTextColor(Color color) {
    text_.SetColor(color);
}

void BackgroundWrapText::Refit() {
    // Measures when there is no engine; it must outlive the reference bound below.
    ApproximateTextMeasurer fallback;
    Engine* engine = GetEngine();
    ITextMeasurer& measurer = engine ? engine->TextMeasurer() : static_cast<ITextMeasurer&>(fallback);
    const Vector2 preferred = measurer.MeasureText(text_.GetText(), text_.FontSize());
    bgTextTF_.SetSize(BackgroundSize(preferred, CheckTextCount::CountCharacters(text_.GetText())));
}

}  // namespace Packs
