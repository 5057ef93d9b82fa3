#pragma once
// ITextMeasurer: the size in pixels of a text drawn `fontPixels` high. The SDL back end measures
// with the real font; headless runs use ApproximateTextMeasurer.

#include <algorithm>
#include <string>

#include "core/vector2.h"

namespace Packs {

class ITextMeasurer {
  public:
    virtual ~ITextMeasurer() = default;
    virtual Vector2 MeasureText(const std::string& text, float fontPixels) = 0;
};

// Every character 0.6 em wide, lines 1.2 em apart (close to DejaVu Sans).
class ApproximateTextMeasurer : public ITextMeasurer {
  public:
    Vector2 MeasureText(const std::string& text, float fontPixels) override {
        std::size_t longest = 0, current = 0, lines = 1;
        for (unsigned char ch : text) {
            if (ch == '\n') {
                ++lines;
                current = 0;
            } else if ((ch & 0xC0) != 0x80) {  // count UTF-8 code points
                longest = std::max(longest, ++current);
            }
        }
        return {0.6f * fontPixels * static_cast<float>(longest),
                1.2f * fontPixels * static_cast<float>(lines)};
    }
};

}  // namespace Packs
