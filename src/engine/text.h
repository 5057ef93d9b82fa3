#pragma once
// Text: a UI label laid out in its rect, `fontSize` canvas units high. Lines break at '\n' and,
// unless wrapping is off, between words to fit the rect's width. It takes no pointer hits by
// default.

#include <string>

#include "engine/draw_list.h"
#include "engine/graphic.h"

namespace Packs {

class Text : public Cloneable<Text, Graphic> {
  public:
    Text() { raycastTarget_ = false; }
    explicit Text(std::string text, float fontSize = 48, Color color = Color::White()) : Text() {
        text_ = std::move(text);
        fontSize_ = fontSize;
        color_ = color;
    }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align) { align_ = align; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    // The size the text needs on one line per '\n', in canvas units (the engine's measurer;
    // an approximation outside a running scene).
    Vector2 PreferredSize() const;

    void Emit(DrawContext& context, const Affine2& world) const override;

  private:
    std::string text_;
    float fontSize_ = 48;
    TextAlign align_ = TextAlign::MiddleCenter;
    bool wrap_ = true;
};

}  // namespace Packs
