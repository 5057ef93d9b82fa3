#pragma once
// BackgroundWrapText: a label on a background that sizes itself to the text: the background is the
// text's width plus a margin (36 for texts under 10 characters, 56 otherwise) but at least 220 wide,
// and the text's height plus 12 high. Sized when it starts and after every setText.

#include <string>

#include "core/color.h"
#include "core/i_text_source.h"
#include "engine/component.h"
#include "engine/rect_transform.h"
#include "engine/text.h"

namespace Packs {

class BackgroundWrapText : public Component {
  public:
    static constexpr float kMinWidth = 220;
    static constexpr float kMarginShort = 36;
    static constexpr float kMarginLong = 56;
    static constexpr float kMarginHeight = 12;
    static constexpr int kShortTextCharacters = 10;

    BackgroundWrapText(Text& text, RectTransform& bgTextTF) : text_(text), bgTextTF_(bgTextTF) {}

    void setText(const std::string& value);
    void setText(const ITextSource& texts, TextKey key) { setText(texts.Text(key)); }
    void setTextColor(Color color);

    // The background size for a text of the given preferred size and character count.
    static Vector2 BackgroundSize(Vector2 preferred, int characters);
    // Resizes the background to the current text.
    void Refit();

  protected:
    void Start() override { Refit(); }

  private:
    Text& text_;
    RectTransform& bgTextTF_;
};

}  // namespace Packs
