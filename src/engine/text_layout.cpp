/*
 * Fills lines greedily: each word joins the open line, current, if the measured result still fits,
 * else the line goes to out. BreakWord works on the same two variables, so the tail of a broken
 * word stays open for the next word.
 */
#include "engine/text_layout.h"

#include <sstream>

#include "engine/text_measurer.h"

namespace Packs {

namespace {
float Width(ITextMeasurer& m, const std::string& s, float px) {
    return s.empty() ? 0.0f : m.MeasureText(s, px).x;
}

// Length of the UTF-8 sequence starting with `lead`.
std::size_t CodePointLength(unsigned char lead) {
    // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so 2 bytes.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte counts as one, so BreakWord still advances.
    return 1;
}

// Breaks one word wider than the line between characters.
void BreakWord(const std::string& word, float px, float maxWidth, ITextMeasurer& m,
               std::vector<std::string>& out, std::string& current) {
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t n = CodePointLength(static_cast<unsigned char>(word[i]));
        const std::string ch = word.substr(i, n);
        // An empty line takes the character even if it is too wide, otherwise no progress would be
        // made.
        if (!current.empty() && Width(m, current + ch, px) > maxWidth) {
            out.push_back(current);
            current.clear();
        }
        current += ch;
        i += n;
    }
}
}  // namespace

std::vector<std::string> TextLayout::Lines(const std::string& text, float fontPixels, float maxWidth,
                                           ITextMeasurer& measurer) {
    std::vector<std::string> out;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        // A paragraph that fits keeps its spacing; one that is split loses repeated spaces.
        if (maxWidth <= 0 || Width(measurer, paragraph, fontPixels) <= maxWidth) {
            out.push_back(paragraph);
            continue;
        }
        std::istringstream words(paragraph);
        std::string current;
        for (std::string word; words >> word;) {
            const std::string candidate = current.empty() ? word : current + " " + word;
            if (Width(measurer, candidate, fontPixels) <= maxWidth) {
                current = candidate;
                continue;
            }
            if (!current.empty()) out.push_back(current);
            current.clear();
            if (Width(measurer, word, fontPixels) <= maxWidth) {
                current = word;
            } else {
                // At 6 pixels a character and a width of 32, "abcdefg hi" becomes "abcde" and "fg
                // hi".
                BreakWord(word, fontPixels, maxWidth, measurer, out, current);
            }
        }
        out.push_back(current);
    }
    // Empty text yields no paragraph, yet callers get at least one line.
    if (out.empty()) out.emplace_back();
    return out;
}

}  // namespace Packs
