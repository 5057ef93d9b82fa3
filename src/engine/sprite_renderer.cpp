/*
 * Queues the sprite's shape in its pivot-shifted rectangle, tinted with its colour.
 */
#include "engine/sprite_renderer.h"

#include "engine/draw_context.h"

namespace Packs {

void SpriteRenderer::Emit(DrawContext& context, const Affine2& world) const {
    context.AddShape(shape_, LocalRect(), world, color_);
}

}  // namespace Packs
