/*
 * Adds the shape to the draw context, reading the rect afresh at each call.
 */
#include "engine/image.h"

#include "engine/draw_context.h"
#include "engine/rect_transform.h"

namespace Packs {

void Image::Emit(DrawContext& context, const Affine2& world) const {
    context.AddShape(shape_, Rect().GetRect(), world, color_);
}

}  // namespace Packs
