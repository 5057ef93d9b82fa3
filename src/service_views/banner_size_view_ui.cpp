/*
 * Keeps this node as tall as the banner, in canvas units, and reserves the same band of the screen
 * in pixels. The showing event, the frame update and ReserveAhead() all end in UpdateView(), which
 * measures afresh and raises onHeightChanged when the result differs. The subscription and the
 * band last from enable to disable.
 */
#include "service_views/banner_size_view_ui.h"

#include <cmath>

#include "core/log.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace GameComponents {

void BannerSizeViewUI::OnEnable() {
    showing_ =
        deps_.adsManager.OnBannerShowingChanged().Scoped([this](bool showing) { OnShowingChanged(showing); });
    // The current state is announced at once, since the subscription only reports later changes.
    OnShowingChanged(deps_.adsManager.BannerShowing());
    // Zeroed so that the update below applies and raises a nonzero height again, even if it is the
    // same as before the disable.
    currentHeight_ = 0;
    waitingForHeight_ = true;
    UpdateView();
}

void BannerSizeViewUI::OnDisable() {
    showing_.Reset();
    band_.Reset();
}

void BannerSizeViewUI::OnShowingChanged(bool showing) {
    Packs::Log::Info("Banner Showing Changed: {0}", showing);
    // Runs before the events, so their listeners find the height already updated.
    UpdateView();
    if (showing) {
        onAdShowing.Raise();
    } else {
        onAdHiding.Raise();
    }
}

void BannerSizeViewUI::Update(float /*deltaTime*/) {
    if (waitingForHeight_) {
        const float pixels =
            deps_.adsManager.BannerShowing() ? deps_.adsManager.GetBannerHeightInPixels() : 0.0f;
        if (static_cast<int>(std::nearbyint(pixels)) != currentHeight_) {
            waitingForHeight_ = false;
        }
    }
    // The window may change size at any frame: the height follows it.
    UpdateView();
}

void BannerSizeViewUI::ReserveAhead(float pixels) {
    aheadPixels_ = pixels > 0 ? pixels : 0.0f;
    UpdateView();
}

void BannerSizeViewUI::UpdateView() {
    const float shown = deps_.adsManager.BannerShowing() ? deps_.adsManager.GetBannerHeightInPixels() : 0.0f;
    // A real banner height wins; the amount reserved ahead counts only while none is shown.
    const float pixels = shown > 0 ? shown : aheadPixels_;
    auto* canvas = GetNode().GetComponentInParent<Packs::Canvas>();
    const Packs::Engine* engine = GetEngine();
    const float screenHeight = engine ? engine->GetScreen().size.y : 0.0f;
    // A share of the screen becomes the same share of the canvas: 150 of 1500 pixels on a canvas
    // 1000 high is 100. Without a canvas or screen height it is 0.
    const float height = canvas && screenHeight > 0 ? pixels / screenHeight * canvas->Size().y : 0.0f;
    const int rounded = static_cast<int>(std::nearbyint(height));
    // Done before the early return below, so the band follows the pixels even when the canvas
    // height stays the same.
    if (deps_.screenAreas) {
        if (pixels > 0) {
            if (!band_.Active()) band_ = deps_.screenAreas->Reserve(deps_.edge, pixels);
            band_.Set(pixels);
        } else {
            band_.Reset();
        }
    }
    if (rounded == currentHeight_ && std::fabs(height - height_) < 0.5f) return;
    currentHeight_ = rounded;
    height_ = height;
    if (auto* rect = GetNode().GetComponent<Packs::RectTransform>()) rect->SetHeight(height);
    onHeightChanged.Raise(height);
}

}  // namespace GameComponents
