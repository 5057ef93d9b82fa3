#pragma once
// A text source for screen tests: every text is its key's name, so a label shows which text it got.

#include <string>

#include "core/i_text_source.h"

namespace ScreensTest {

class KeyTexts : public Packs::ITextSource {
  public:
    std::string Text(Packs::TextKey key) const override {
        if (key == Packs::TextKeys::ThemeBorderName) return "Border {0}";
        return std::string(key.name);
    }
};

}  // namespace ScreensTest
