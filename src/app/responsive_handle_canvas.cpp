/*
 * Checks the screen's shape once, in Awake, and skips the check without an engine or canvas.
 */
#include "app/responsive_handle_canvas.h"

#include "engine/engine.h"

namespace Packs {

void ResponsiveHandleCanvas::Awake() {
    Engine* engine = GetEngine();
    if (engine == nullptr || canvasScaler_ == nullptr) return;
    if (IsTabletShaped(engine->GetScreen().size)) canvasScaler_->SetMatchWidthOrHeight(1);
}

}  // namespace Packs
