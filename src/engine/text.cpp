/*
 * Measures the label and queues it for drawing in its rect.
 */
#include "engine/text.h"

#include "engine/draw_context.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"

namespace Packs {

Vector2 Text::PreferredSize() const {
    // The rect's width plays no part, so a label that wraps is drawn taller than this.
    if (Engine* engine = GetEngine()) return engine->TextMeasurer().MeasureText(text_, fontSize_);
    ApproximateTextMeasurer approximate;
    return approximate.MeasureText(text_, fontSize_);
}

void Text::Emit(DrawContext& context, const Affine2& world) const {
    context.AddText(text_, Rect().GetRect(), world, fontSize_, align_, color_, wrap_);
}

}  // namespace Packs
