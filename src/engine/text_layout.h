#pragma once
// TextLayout: breaks a text into the lines it is drawn as: at every '\n', and, with a width,
// between words so that no line is wider (a word wider than the line is broken between
// characters). Spaces at a break are dropped.

#include <string>
#include <vector>

namespace Packs {

class ITextMeasurer;

class TextLayout {
  public:
    static std::vector<std::string> Lines(const std::string& text, float fontPixels, float maxWidth,
                                          ITextMeasurer& measurer);
};

}  // namespace Packs
