#include "engine/text.h"

#include "engine/draw_context.h"
#include "engine/rect_transform.h"

namespace Packs {

void Text::Emit(DrawContext& context, const Affine2& world) const {
    context.AddText(text_, Rect().GetRect(), world, fontSize_, align_, color_, wrap_);
}

}  // namespace Packs
