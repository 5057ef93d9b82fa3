/*
 * Queues the text in a box centred on the node: size 4 by 1 starts at -2, -0.5.
 */
#include "engine/text_renderer.h"

#include "engine/draw_context.h"

namespace Packs {

void TextRenderer::Emit(DrawContext& context, const Affine2& world) const {
    context.AddText(text_, {-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y}, world, fontSize_, align_,
                    color_);
}

}  // namespace Packs
