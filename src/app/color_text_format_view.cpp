/*
 * Builds the rich text for a label by wrapping each visible character in its own colour tag. The
 * setText overloads all go through GetColorText and end in Show, which does nothing without a
 * label. Text is walked as UTF-8, so a multi-byte letter stays whole inside one tag.
 */
#include "app/color_text_format_view.h"

#include "app/text_pattern.h"
#include "core/my_color_util.h"

namespace Packs {

namespace {
bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}
// Bytes of the UTF-8 character starting at text[i] (1 for a stray byte).
std::size_t CharLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (lead >= 0xF0)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    // A character cut off by the end of the text, or with a bad continuation byte, counts as one
    // byte, so the caller's index still advances and stays in range.
    if (i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}
}  // namespace

std::string ColorTextFormatView::ColorText(std::string_view text, const std::vector<Color>& colors,
                                           bool toUpperCase) {
    // Capitals take precedence: the colours are ignored and the text is not trimmed.
    if (toUpperCase) return TextPattern::ToUpper(text);
    if (colors.empty()) return std::string(text);
    const std::string_view trimmed = Trim(text);
    std::string out;
    std::size_t k = 0;
    std::size_t i = 0;
    while (i < trimmed.size()) {
        if (trimmed[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t length = CharLength(trimmed, i);
        out += "<color=";
        out += MyColorUtil::ToRGBHex(colors[k % colors.size()]);
        out += ">";
        out += trimmed.substr(i, length);
        out += "</color>";
        ++k;
        i += length;
        // Copies the spaces without moving i; the check at the top of the loop then skips them
        // all. With two colours, "A", four spaces and "B" give A in colors[0], three spaces, and B
        // in colors[1], since k counts only coloured characters.
        for (std::size_t spaces = 0; spaces < 3 && i + spaces < trimmed.size() && trimmed[i + spaces] == ' ';
             ++spaces)
            out += ' ';
    }
    return std::string(Trim(out));
}

std::string ColorTextFormatView::GetColorText(std::string_view text) const {
    return ColorText(text, colors, isToUpperCase);
}

void ColorTextFormatView::Show(std::string text) {
    if (textView != nullptr) textView->SetText(std::move(text));
}

void ColorTextFormatView::setText(std::string_view text) {
    Show(GetColorText(text));
}

void ColorTextFormatView::setText(const TextLocalizeData& textData) {
    Show(GetColorText(language_->Text(textData)));
}

void ColorTextFormatView::setText(std::string_view text1, std::string_view text2NotColor) {
    // The second text is appended after colouring, so it gets no tags, trimming or capitals.
    Show(GetColorText(text1) + std::string(text2NotColor));
}

void ColorTextFormatView::Start() {
    if (textLocalize != nullptr) setText(*textLocalize);
}

}  // namespace Packs
