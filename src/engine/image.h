#pragma once
// Image: a UI shape or picture filling its rect, in its colour.

#include "engine/graphic.h"
#include "engine/shape.h"

namespace Packs {

class Image : public Cloneable<Image, Graphic> {
  public:
    Image() = default;
    explicit Image(Shape shape, Color color = Color::White()) : shape_(std::move(shape)) { color_ = color; }

    const Shape& GetShape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = std::move(shape); }

    void Emit(DrawContext& context, const Affine2& world) const override;

  private:
    Shape shape_;
};

}  // namespace Packs
