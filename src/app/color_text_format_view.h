#pragma once
// ColorTextFormatView: paints a text letter by letter in cycling colours, as rich text
// ("<color=#RRGGBB>A</color>") for the label. Upper-case mode shows the plain text in capitals.

#include <string>
#include <string_view>
#include <vector>

#include "app/current_language.h"
#include "core/color.h"
#include "core/text_localize_data.h"
#include "engine/component.h"
#include "engine/text.h"

namespace Packs {

class ColorTextFormatView : public Cloneable<ColorTextFormatView> {
  public:
    explicit ColorTextFormatView(CurrentLanguage& language) : language_(&language) {}
    ColorTextFormatView(const ColorTextFormatView& other) = default;

    std::vector<Color> colors;
    const TextLocalizeData* textLocalize = nullptr;  // optional: shown coloured at start
    Text* textView = nullptr;                        // optional: a label set directly
    bool isToUpperCase = false;

    // The text as shown: in capitals without colours when isToUpperCase; unchanged without colours;
    // else trimmed, each non-space character k in colors[k mod count], keeping at most three of
    // the spaces after it.
    std::string GetColorText(std::string_view text) const;
    static std::string ColorText(std::string_view text, const std::vector<Color>& colors, bool toUpperCase);

    void setText(std::string_view text);
    void setText(const TextLocalizeData& textData);
    void setText(std::string_view text1, std::string_view text2NotColor);

    void OnCloned(const CloneMap& map) override { textView = map.Map(textView); }

  protected:
    void Start() override;

  private:
    void Show(std::string text);
    CurrentLanguage* language_;
};

}  // namespace Packs
