#pragma once
// SpriteRenderer: a procedural shape or a picture of `size` world units centred on its node
// (offset by `pivot`, 0 … 1, default the centre).

#include "core/vector2.h"
#include "engine/drawable.h"
#include "engine/rect.h"
#include "engine/shape.h"

namespace Packs {

class SpriteRenderer : public Cloneable<SpriteRenderer, Drawable> {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Shape shape, Vector2 size = {1, 1}, Color color = Color::White())
        : shape_(std::move(shape)), size_(size) {
        color_ = color;
    }

    const Shape& GetShape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = std::move(shape); }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // The sprite's rectangle in its node's local space.
    Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

    void Emit(DrawContext& context, const Affine2& world) const override;

  private:
    Shape shape_;
    Vector2 size_{1, 1};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace Packs
