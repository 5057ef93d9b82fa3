#pragma once
// TextRenderer: a text in the world, `fontSize` world units high, aligned in a box of `size`
// world units centred on its node.

#include <string>

#include "engine/draw_list.h"
#include "engine/drawable.h"

namespace Packs {

class TextRenderer : public Cloneable<TextRenderer, Drawable> {
  public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align) { align_ = align; }

    void Emit(DrawContext& context, const Affine2& world) const override;

  private:
    std::string text_;
    float fontSize_ = 0.5f;
    Vector2 size_{4, 1};
    TextAlign align_ = TextAlign::MiddleCenter;
};

}  // namespace Packs
