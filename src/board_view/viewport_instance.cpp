/*
 * Feeds the shared viewport point from the camera and the target's position.
 */
#include "board_view/viewport_instance.h"

namespace GameComponents {

void ViewportInstance::Publish() {
    if (!targetCamera || !targetTransform || !viewportInstanceObject) return;
    // Recorded with each point, so LateUpdate publishes again only when the size differs.
    lastPixels_ = targetCamera->PixelSize();
    viewportInstanceObject->SetViewport(targetCamera->WorldToViewportPoint(targetTransform->WorldPosition()));
}

void ViewportInstance::LateUpdate(float) {
    if (targetCamera && targetCamera->PixelSize() != lastPixels_) Publish();
}

}  // namespace GameComponents
