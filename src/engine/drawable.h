#pragma once
// Drawable: a draw component. Outside UI canvases, drawables are drawn by the main camera in
// order of sorting layer, then order in layer, then scene order (depth first, so the last
// sibling is on top). Under a Canvas they are drawn in scene order after the world.

#include "core/color.h"
#include "engine/affine2.h"
#include "engine/component.h"

namespace Packs {

struct DrawContext;

class Drawable : public Component {
  public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int OrderInLayer() const { return orderInLayer_; }
    void SetOrderInLayer(int order) { orderInLayer_ = order; }

    const Drawable* AsDrawable() const override { return this; }

    // Appends this component's geometry; `world` is its node's local → world transform.
    virtual void Emit(DrawContext& context, const Affine2& world) const = 0;

  protected:
    Drawable() = default;
    Drawable(const Drawable&) = default;

    Color color_ = Color::White();
    int sortingLayer_ = 0;
    int orderInLayer_ = 0;
};

}  // namespace Packs
